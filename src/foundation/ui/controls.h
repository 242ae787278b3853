#pragma once

#include "foundation/ui/element.h"

/// Builders of everything that answers a tap. Each shows its own states, and has a natural size in a row or column.
/// An `icon` names a sprite of Interface/Icons. A control's label is its child "Text", and its icon the child "Icon".
namespace harvelle::ui {

enum class Tone {
    Primary,  ///< the one action of a view
    Edit,     ///< blush
    Watch,    ///< mint: to watch or sync
    Tool,     ///< lilac
    Quiet,    ///< sand
    Raised,   ///< white: the quiet button on blush
    Danger,   ///< loses data
    Bare,     ///< no fill until it is pressed
};

// These carry a `ButtonSwapTint`.

Element AddButton(Element parent, std::string name, std::string text, Tone tone, std::string_view icon = {});
/// Makes an object that exists, such as a template's root, such a button.
Element MakeButton(Element self, std::string text, Tone tone, std::string_view icon = {});
/// Gives a button or an icon button another tone.
void SetTone(Element button, Tone tone);
Element AddIconButton(Element parent, std::string name, std::string_view icon, Tone tone = Tone::Quiet,
                      float size = theme::TOUCH_TARGET);
/// A round button over a caption, which needs 56 more below it.
Element AddCaptionedButton(Element parent, std::string name, std::string_view icon, std::string caption,
                           Tone tone = Tone::Quiet);
/// A rounded tile with nothing on it yet.
Element MakeTileButton(Element self, Tone tone = Tone::Quiet, float radius = theme::TILE_RADIUS);
/// The solid card with a plus disc: a bar, or `upright` a column.
Element AddAddCard(Element parent, std::string name, std::string text, bool upright);
/// The palette's first cell.
Element MakePlusSwatch(Element self);

// These carry a `ToggleSwapTint`, in the nearest `ToggleGroup` at or above their parent (see `Element::Exclusive`).

/// The icon over the label for the bottom bar, or `wide` beside it for the top bar.
Element AddHomeTab(Element parent, std::string name, std::string text, std::string_view icon, bool wide);
/// The sand track that editor tabs share. It is an exclusive row.
Element AddTabTrack(Element parent, std::string name);
Element AddEditorTab(Element track, std::string name, std::string text, std::string_view icon);
Element AddCategoryButton(Element parent, std::string name, std::string_view icon);
Element AddChoiceTile(Element parent, std::string name, std::string text, std::string_view icon = {});
/// A tick box and its label. A tap also clears it, and it joins no group.
Element AddCheckBox(Element parent, std::string name, std::string text);
Element MakeCheckBox(Element self, std::string text);
/// See `MakeColorDisc`.
Element MakeSwatch(Element self);

// These carry a `ToggleSelectOnly`, likewise.

/// A `clearable` one carries a plain `Toggle`.
Element MakeFilterChip(Element self, std::string text = {}, bool clearable = false);
/// With the texture image "Mask/TextureImage".
Element MakeOptionThumbnail(Element self);
/// With the labels "Name" and "Tags". `SetIcon` on its "Icon" changes the note.
Element MakeMusicRow(Element self);

// These carry no control: add a button, a toggle or neither. Without a toggle, `ControlLook::SetSelected` selects them.

/// The still at `stillPath`, the label `captionName` and the hidden tick `tickName`.
Element MakeGridCell(Element self, std::string_view stillPath, std::string captionName, std::string tickName);
/// The still at `stillPath`, the label `captionName` and the grip "MoveButton", which alone takes the pointer.
/// `ControlLook::SetLifted` shows that it is being dragged.
Element MakeReelThumbnail(Element self, std::string_view stillPath, std::string captionName);

/// A `TextInput`. A `limit` of 0 is none.
Element AddInput(Element parent, std::string name, std::string hint, int limit = 0, std::string_view icon = "Edit");
/// A `Dropdown`. Its list is at least as wide as the field, and at least `listWidth`.
Element AddDropdown(Element parent, std::string name, float listWidth = 340);

enum class Ground { Light, Ink };
/// A `Slider` from 0 to 1.
Element AddSlider(Element parent, std::string name, Ground ground = Ground::Light);
/// A `ProgressBar`.
Element AddProgressBar(Element parent, std::string name);

}  // namespace harvelle::ui
