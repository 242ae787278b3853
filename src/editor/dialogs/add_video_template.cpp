/*
 * Builds the node tree of the dialog for a video: title, giver, receiver, speech style and confirm
 * buttons. These parts float and are placed by hand in one of two arrangements, which a size
 * handler on the root picks by the screen's width. The names given here are the paths by which the
 * dialog's class finds its controls, such as "Avatars/Giver", so a change of name must be made in
 * both places.
 */
#include <algorithm>

#include "character/portrait.h"
#include "editor/dialogs/add_video_window.h"
#include "foundation/records/video_data.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/text_input.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

constexpr float WIDE_WIDTH = 1680;
constexpr float CAPTION_HEIGHT = 56;

/// A caption that stands above its parent.
void AddCaption(Element field, std::string text) {
    // The negative offset lifts the caption out of its parent: it starts 58 above the parent's top
    // edge and ends 2 above it. An arrangement must leave that much room over a captioned part.
    AddLabel(field, "Caption", std::move(text), LABEL).Floating().Top(CAPTION_HEIGHT, {4, -CAPTION_HEIGHT - 2});
}

void AddSlot(Element avatars, const std::string& name, bool receiver) {
    constexpr float HALF_GAP = 16;
    constexpr Insets PICTURE{0, 0, 0, 184};
    const Element slot = avatars.Add(name);
    // Each slot takes half of the width less 16 at the inner side, which leaves 32 between the
    // two.
    if (receiver) {
        slot.Span(BOTTOM, TOP_RIGHT, {HALF_GAP, 0, 0, 0});
    } else {
        slot.Span(BOTTOM_LEFT, TOP, {0, 0, HALF_GAP, 0});
    }
    AddCaption(slot, name);
    AddEmptySlot(slot, "Empty").Fill(PICTURE);
    MakeStage(slot.Add("Stage").Fill(PICTURE), receiver ? 1 : 0, false);
    AddCroppedPortraitImage(slot, TO_THE_HIPS, PICTURE);
    AddNamePill(slot, "Name", 300).At(BOTTOM, {0, PICTURE.bottom + 18});
    AddPortrait(slot, "TextureImage", STANDING_VIEW, receiver);

    const Element buttons = slot.Add("Buttons").Bottom(BUTTON_HEIGHT, {0, 62}).Row(40);
    // The gap is half of what three buttons of width BUTTON_HEIGHT leave free, up to 40. With 60
    // to spare it is 30, and from 80 on it stays at 40.
    buttons.BySize([](Element row, Vec2 size) { row.Row(std::min((size.x - 3 * BUTTON_HEIGHT) / 2, 40.f)); });
    AddCaptionedButton(buttons, "AddButton", "Plus", "New", Tone::Primary);
    AddCaptionedButton(buttons, "EditButton", "Edit", "Edit");
    AddCaptionedButton(buttons, "GalleryButton", "Grid", "Gallery");
}

/// One column, in which the avatars give way on a low screen.
void ArrangeUpright(Element content, float screenHeight) {
    constexpr float PADDING = DIALOG_PADDING;
    // The dialog is 64 lower than the screen, within limits: a screen of 1500 gives 1436, one of
    // 1300 gives 1340 and one of 1800 gives 1560. The padding at top and bottom is then taken off.
    content["Room"].Height(std::clamp(screenHeight - 64, 1340.f, 1560.f) - 2 * PADDING);
    content["Title"].Top(112, {PADDING, 184});
    content["Avatars"].Fill({PADDING, 372, PADDING, 432});
    content["StyleSelection"].Bottom(150, {PADDING, 216});
    content["ConfirmButtons"].Bottom(LARGE_BUTTON_HEIGHT + 12, PADDING);
}

/// The avatars at the left, and the rest beside them.
void ArrangeWide(Element content) {
    constexpr float PADDING = DIALOG_PADDING, SPLIT = 0.57f, FIRST_ROW = 200;
    // Both vertical insets count from the top edge, so the lower one is negative. The title, at
    // 200 and 112 high, gets -312.
    const auto atRight = [](Element field, float top, float height) {
        field.Span({SPLIT, 1}, TOP_RIGHT, {PADDING / 2, top, PADDING, -top - height});
    };
    content["Room"].Height(900 - 2 * PADDING);
    content["Avatars"].Span(BOTTOM_LEFT, {SPLIT, 1}, {PADDING, FIRST_ROW, PADDING / 2, PADDING - 8});
    atRight(content["Title"], FIRST_ROW, 112);
    atRight(content["StyleSelection"], 426, 190);
    atRight(content["ConfirmButtons"], 900 - PADDING - LARGE_BUTTON_HEIGHT - 12, LARGE_BUTTON_HEIGHT + 12);
}

void BuildDialog(Element root) {
    const Element content = MakeDialog(root, FORM_WIDTH, WIDE_WIDTH);
    // The parts are placed by hand, and this gives the dialog its height.
    content.Add("Room");
    AddLabel(content, "Heading", "New video", DIALOG_TITLE, TextAlign::Centre).Floating().Top(72, DIALOG_PADDING);

    const Element title = AddInput(content, "Title", "Give it a title").Floating();
    // A default-constructed record supplies the title, so a new video starts with the name that
    // `VideoData` itself gives.
    title.Get<TextInput>().SetText(VideoData().mName);
    AddCaption(title, "Title");

    const Element avatars = content.Add("Avatars").Floating();
    AddSlot(avatars, "Giver", /*receiver=*/false);
    AddSlot(avatars, "Receiver", /*receiver=*/true);

    const Element styles = content.Add("StyleSelection").Floating().Row(32).StretchChildren().Exclusive();
    AddCaption(styles, "Speech style");
    // Icons is on from the start, so the style is Icon unless the user, or the video being edited,
    // turns Text on.
    AddChoiceTile(styles, "ToggleStyleIcon", "Icons", "Thought").Width(0).Get<Toggle>().SetOn(true);
    AddChoiceTile(styles, "ToggleStyleText", "Text", "Speech").Width(0);
    AddConfirmButtons(content).Floating();

    // `content` is captured by copy because the handler still runs after this function has
    // returned.
    root.BySize([content](Element, Vec2 screen) {
        constexpr float WIDE_FROM = 1420;
        screen.x >= WIDE_FROM ? ArrangeWide(content) : ArrangeUpright(content, screen.y);
    });
}

}  // namespace

Template AddVideoWindowTemplate() {
    return {"AddVideoWindow", BuildDialog};
}

}  // namespace harvelle
