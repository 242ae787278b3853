#pragma once

#include "foundation/ui/element.h"

/// Builders of what only shows something: text, pictures, panels, lists and dialogs.
namespace harvelle::ui {

/// One line, ending in an ellipsis when it is too long. It is shown as typed, without markup.
Element AddLabel(Element parent, std::string name, std::string text, theme::Type type = theme::ROW,
                 TextAlign align = TextAlign::Left);
/// A label for a name that the user chose: it gets somewhat smaller before it is cut short.
Element AddCardTitle(Element parent, std::string name, TextAlign align = TextAlign::Left);
/// Wrapped text with markup, as high as it needs in a column. Escape what comes from outside.
Element AddParagraph(Element parent, std::string name, std::string text, theme::Type type = theme::BODY,
                     TextAlign align = TextAlign::Centre);
Element AddWordMark(Element parent, float size = theme::WORD_MARK.size);
/// A name in a white pill as wide as it needs, at the bottom of its parent. The label is the object itself; an empty
/// one hides the pill.
Element AddNamePill(Element parent, std::string name, float maxWidth = 220);

/// A sprite of Interface/Icons, centred on its parent until it is placed.
Element AddIcon(Element parent, std::string name, std::string_view icon, float size = 48, Color color = theme::INK);
void SetIcon(Element element, std::string_view icon);
Element AddIconDisc(Element parent, std::string name, std::string_view icon, float size = 128,
                    Color fill = theme::CREAM, Color color = theme::INK);
/// A sprite of Interface/Pictures. It wants its own size times `scale`, and keeps its shape in any box.
Element AddPicture(Element parent, std::string_view picture, float scale = 1);
/// A decoration, with its centre at `offset` (y upwards) from an anchor of its parent. No layout moves it.
Element AddDisc(Element parent, Vec2 anchor, Vec2 offset, float diameter, Color color);
/// Up to six hearts and sparkles along the left and right edges of the parent.
Element AddSprinkles(Element parent, Color pale = theme::WHITE);
Element AddSpinner(Element parent, std::string name, float size = 96, Color color = theme::LAVENDER);
/// A white tick on a disc with a white rim.
Element AddTickBadge(Element parent, std::string name, Color fill = theme::ACTION, float size = 56);
/// The `Graphic` "Image", and the hidden wedges "Color2/Image1..2" and "Color3/Image1..3".
Element MakeColorDisc(Element self);
/// Takes up what is left of a row or column.
Element AddSpacer(Element parent);

/// Paper with a blush disc in its upper right corner.
Element MakePage(Element self);
Element MakeCard(Element self, Color fill = theme::WHITE);
Element MakeBar(Element self);
enum class Edge { Left, Top, Right, Bottom };
/// A panel that comes from an edge of the screen: square there, round and casting a shadow on the other side.
Element MakeSheet(Element self, Edge from, Color fill = theme::WHITE);
/// The backdrop of avatars, which it clips: blush, lilac, mint or cream by `turn`, with a deeper disc.
Element MakeStage(Element self, int turn = 0, bool hearts = true);
void SetStageTurn(Element stage, int turn);
/// The creator's backdrop: two pale discs that fit the object.
Element AddHalo(Element parent);
/// A lilac silhouette in a dashed frame.
Element AddEmptySlot(Element parent, std::string name);
/// Ink, with holes along its two long edges.
Element MakeFilmStrip(Element self);
/// A dim frame of an empty reel.
Element AddReelPlaceholder(Element parent, std::string name);
/// A picture, "Headline" and "Line" in a centred column, to which the screen's action can be added.
Element AddEmptyState(Element parent, std::string name, std::string_view picture, std::string headline,
                      std::string line);

/// A bare `TextureImage`.
Element AddTexture(Element parent, std::string name, float radius = 0);
/// A `TextureImage` at `path`, which fades in over lilac once its texture has something to show. Returns the outermost
/// object of the path.
Element AddStill(Element parent, std::string_view path, float radius = theme::PICTURE_RADIUS);
/// A still whose height follows from its width at 16:9.
Element AddPlayer(Element parent, std::string_view path);

enum class Scroll { Vertical, Horizontal };
/// A `ScrollView` with "Viewport/<contentName>". Returns the content, which starts at the upper left and is as wide
/// (or as high) as the view: give it a layout and let it hug, or set its length.
Element MakeScroll(Element self, Scroll direction, std::string contentName = "Content");

/// Makes a template's root a dialog: a `ModalWindow`, the scrim "Background" and the card "Content". Returns the
/// column "Content/Content". The card is as high as that column, and scrolls when the screen is lower.
Element MakeDialog(Element root, float width = theme::FORM_WIDTH, float landscapeWidth = 0);
/// "Title", clear of the corner button.
Element AddDialogTitle(Element content, std::string text);
/// A paragraph at the top of a dialog that has no title, clear of the corner button.
Element AddDialogMessage(Element content, std::string name);
/// The corner button "CloseWindow".
Element AddCloseButton(Element content);
/// The row "ConfirmButtons" with "Cancel" and "Next", which raise the modal window's events. An empty text leaves
/// its button out.
Element AddConfirmButtons(Element content, std::string next = "Next", std::string cancel = "Cancel");

}  // namespace harvelle::ui
