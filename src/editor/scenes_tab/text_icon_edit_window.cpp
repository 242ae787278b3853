/*
 * Builds the dialog in which one slot of a scene gets a text or an icon, and runs it on a private
 * copy of the entry. The templates lay out named nodes; the constructor then finds these by path,
 * fills them and attaches the handlers, so the names in both places must agree. Switching between
 * text and icon changes the copy at once, whereas the chosen icon and the typed words wait in
 * mSelectedIcon and the input until OnClosedWithConfirm writes them and passes the copy on.
 */
#include "editor/scenes_tab/text_icon_edit_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "editor/video_editor.h"
#include "foundation/records/scene_description.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
#include "scenes/scene_render.h"
#include "scenes/thought_icons_list.h"

namespace harvelle {
namespace {

using namespace theme;
using namespace ui;

constexpr float INPUT_HEIGHT = 100;
constexpr float PRESET_PITCH = 120;
constexpr float ICON_CELL = 126;

/// The most that a pane may take, so that the whole dialog fits the screen.
float TallestPane(bool landscape) {
    return landscape ? 510 : 620;
}

}  // namespace

Template TextIconEditWindowTemplate() {
    return {"TextIconEditWindow", [](Node& root) {
                const Element content = MakeDialog(root, FORM_WIDTH, 1240);
                AddDialogTitle(content, "");
                AddCloseButton(content);
                const Element modes = content.Add("TextOrIcon").Row(BUTTON_GAP).Exclusive();
                AddChoiceTile(modes, "ToggleText", "Text", "Speech").Height(120);
                AddChoiceTile(modes, "ToggleIcon", "Icon", "Thought").Height(120);

                const Element text = content.Add("TextSelector");
                // The spacing is what the button height leaves of PRESET_PITCH, so one preset with
                // its gap takes 120 units. The constructor counts on that when it works out the
                // pane's height.
                MakeScroll(text, Scroll::Vertical).Column(PRESET_PITCH - BUTTON_HEIGHT).HugHeight();
                text["Viewport"].Fill({0, INPUT_HEIGHT + CARD_GAP, 0, 0});
                AddInput(text, "InputText", "Write something lovely").Top(INPUT_HEIGHT);

                const Element icons = content.Add("IconSelector");
                MakeScroll(icons, Scroll::Vertical).Grid(Vec2(ICON_CELL), {}).HugHeight().Exclusive();
                // The height is a whole number of rows: 4 * 126 = 504 in landscape and 5 * 126 =
                // 630 in portrait.
                icons.ByOrientation([](Element self, bool landscape) { self.Height(ICON_CELL * (landscape ? 4 : 5)); });
                AddConfirmButtons(content, "OK");
            }};
}

Template IconItemTemplate() {
    return {"IconItem", [](Node& root) {
                const Element cell = MakeOptionThumbnail(root).Size(ICON_CELL, ICON_CELL);
                cell["Tick"].At(TOP_RIGHT, {}, {44, 44});
                cell.Add("Image").Fill(22).With<SpriteImage>().GetNode().SetSiblingIndex(1);
            }};
}

Template TextPresetButtonTemplate() {
    return {"TextPresetButton", [](Node& root) {
                const Element button = MakeTileButton(Element(root).Height(BUTTON_HEIGHT), Tone::Quiet, PILL);
                AddLabel(button.Add("Normal").Fill({36, 0}), "Text", "", ROW, TextAlign::Centre);
            }};
}

std::shared_ptr<const Sprite> ThoughtIconSprite(std::string_view name) {
    using namespace ThoughtIconsList;
    const std::string_view sprite = GetIconByName(name);
    return ResourceManager::GetInstance().Load<Sprite>(
        fmt::format("{}{}", SPRITE_FOLDER, sprite.empty() ? NO_ICON : sprite));
}

// The base class has to build the template first, since mInputText is looked up among its nodes.
// The slot is kept by reference and must outlive the window.
TextIconEditWindow::TextIconEditWindow(VideoEditor& editor, VideoData::Entry entry, const SceneData::Entry& defaults,
                                       const SceneCustomItem& slot, bool swapAvatars, EditAction callback)
    : BaseWindow(TextIconEditWindowTemplate(), editor.DialogParent()),
      mActionCallback(std::move(callback)),
      mEntryInstance(std::move(entry)),
      mEntryDescription(slot),
      mInputText(Content().Require<TextInput>("TextSelector/InputText")) {
    const auto withNames = [&](const std::string& text) { return editor.Builder().ProcessText(text, swapAvatars); };
    const Element content = Content();
    content["Title"].Text(withNames(defaults.mLabel));
    CancelOn("CloseWindow");
    BindModalEvents();

    // The choice is shown only for a slot that takes both kinds; otherwise the pane follows the
    // mIconSelected that the entry came with.
    const Element modes = content["TextOrIcon"].Shown(slot.m_IconAvailable && slot.m_TextAvailable);
    // Set before the handler is attached, so the starting pane is chosen by the direct call below.
    // One handler is enough: the row is exclusive, so choosing the text switches the icon toggle
    // off and calls it with false.
    modes[mEntryInstance.mIconSelected ? "ToggleIcon" : "ToggleText"].Get<Toggle>().SetOn(true);
    modes["ToggleIcon"].Get<Toggle>().ValueChanged.Add(*this, [this](bool on) { OnChangeTextOrIcon(on); });
    OnChangeTextOrIcon(mEntryInstance.mIconSelected);

    // The empty name makes the cell for no icon, which is the one that starts on when the entry
    // has none.
    AddIconItem("");
    for (const auto& icon : ThoughtIconsList::s_ThoughtIconsList) AddIconItem(icon.name);

    mInputText.SetCharacterLimit(slot.m_CharacterLimit);
    mInputText.SetText(withNames(mEntryInstance.mText));
    for (const std::string& preset : defaults.mTextPresets) AddPreset(withNames(preset));
    // The words shown are a suggestion: typing replaces them at once, and an arrow key keeps them.
    if (!mEntryInstance.mIconSelected) {
        mInputText.Focus();
        mInputText.SelectAll();
    }
    // With 3 presets this is 120 * 3 + 180 = 540, which stands in portrait and is cut to 510 in
    // landscape, where the list scrolls. A null list leaves room for the input alone.
    const float height = defaults.mTextPresets.IsNull()
                             ? INPUT_HEIGHT
                             : PRESET_PITCH * static_cast<float>(defaults.mTextPresets.size()) + 180;
    content["TextSelector"].ByOrientation(
        [height](Element pane, bool landscape) { pane.Height(std::min(height, TallestPane(landscape))); });
}

// The handler keeps the name as a view, so its characters must outlive the window, as the literal
// and the names in the static list do.
void TextIconEditWindow::AddIconItem(std::string_view name) {
    const Element cell = Content().Require("IconSelector/Viewport/Content").Instantiate(IconItemTemplate());
    cell["Image"].Get<SpriteImage>().SetSprite(ThoughtIconSprite(name));
    auto& toggle = cell.Get<Toggle>();
    // The toggle is set before the handler is attached, because the handler would confirm the
    // dialog while it is still being filled.
    if (name == mEntryInstance.mIcon) {
        toggle.SetOn(true);
        mSelectedIcon = name;
    }
    toggle.ValueChanged.Add(*this, [this, name](bool on) {
        if (!on) return;
        mSelectedIcon = name;
        OnConfirm();
    });
}

void TextIconEditWindow::AddPreset(const std::string& text) {
    const Element button = Content().Require("TextSelector/Viewport/Content").Instantiate(TextPresetButtonTemplate());
    button["Normal/Text"].Text(text);
    // The handler owns a copy of the text, since the caller passes a temporary. A preset only
    // fills the input, so the user can still edit it and has to confirm.
    button.Get<Button>().Clicked.Add(*this, [this, text] { mInputText.SetText(text); });
}

void TextIconEditWindow::OnChangeTextOrIcon(bool icon) {
    mEntryInstance.mIconSelected = icon;
    Content().Require("TextSelector").SetActive(!icon);
    Content().Require("IconSelector").SetActive(icon);
}

// A kind that the slot does not take keeps the value it came with. The callback gets a reference
// to the window's own member, so it must copy what it wants to keep.
void TextIconEditWindow::OnClosedWithConfirm() {
    if (mEntryDescription.m_IconAvailable) mEntryInstance.mIcon = mSelectedIcon;
    if (mEntryDescription.m_TextAvailable) mEntryInstance.mText = mInputText.Text();
    mActionCallback(mEntryInstance);
}

}  // namespace harvelle
