/*
 * Builds the preview sheet and the row for one text or icon. The names given to the children are
 * the paths by which ScenePreview looks them up, so both sides have to change together. The
 * sheet's tree is built once; a callback on its size then picks one of two arrangements. Both
 * place the same set of children, so nothing keeps a position from the other arrangement.
 */
#include <algorithm>

#include "editor/scenes_tab/scene_preview.h"
#include "foundation/ui/control_look.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace harvelle {
namespace {

using namespace theme;
using namespace ui;

constexpr float ROW_HEIGHT = 92;
// Holds a gap of 12, the slider's 44 and another 12 below it.
constexpr float SLIDER_ROOM = 68;
constexpr float MARGIN = 32;

/// The picture, as large as fits a box at the sheet's top, with the slider under it. Returns where they end.
float PlacePlayer(Element sheet, float left, Vec2 room) {
    constexpr float TOP_MARGIN = 26;
    // Whichever of height and width runs out first sets the size. A room of 800 by 600 leaves 600
    // - 26 - 68 = 506 in height, but the width allows only 450, so the picture is 800 by 450 and
    // the function returns 544. A room 500 high leaves 406, and the picture, about 722 wide, is
    // centred.
    const float height = std::min(room.y - TOP_MARGIN - SLIDER_ROOM, room.x * 9 / 16), width = height * 16 / 9;
    const float x = left + (room.x - width) / 2;
    sheet["VideoContainer"].At(TOP_LEFT, {x, TOP_MARGIN}, {width, height});
    sheet["Slider"].At(TOP_LEFT, {x, TOP_MARGIN + height + 12}, {width, 44});
    return TOP_MARGIN + height + SLIDER_ROOM;
}

/// One under another: the player, the avatars, the rows and the buttons.
void ArrangeStacked(Element sheet, Vec2 size) {
    constexpr float AVATARS = 160, BUTTONS = 140, CORNER = 124;
    // Part of a further row shows that the list scrolls.
    const float rows = ROW_HEIGHT * (size.y > 1100 ? 3.3f : 2.5f);
    // The player may use the height that the other parts leave, less the corners kept free for the
    // buttons. A sheet of 900 by 1400 offers it 652 by 784.4; the width limits the picture to
    // 366.75 in height, and the height left over goes to the rows, which start from the returned
    // end.
    const float top = PlacePlayer(sheet, CORNER, {size.x - 2 * CORNER, size.y - AVATARS - 12 - rows - BUTTONS});
    const Element avatars = sheet["AvatarsContainer"].Top(AVATARS, {MARGIN, top, MARGIN, 0})["Avatars"];
    // Each slot stops 64 short of the middle, which leaves a gap of 128 for the swap button.
    avatars["Avatar1"].Span(BOTTOM_LEFT, TOP, {0, 0, 64, 0});
    avatars["Avatar2"].Span(BOTTOM, TOP_RIGHT, {64, 0, 0, 0});
    sheet["Texts"].Fill({MARGIN, top + AVATARS + 12, MARGIN, BUTTONS});
    sheet["ButtonsPanel"].Bottom(BUTTON_HEIGHT, {MARGIN, 0, MARGIN, 26});
}

/// The player over the rows, and beside them the avatars over the buttons.
void ArrangeSideBySide(Element sheet, Vec2 size) {
    constexpr float SIDE = 376, GAP = 24, AVATAR = 176;
    // When height is the limit, the player ends exactly 2.5 rows above the bottom: a sheet 800
    // high gives it 570 and the rows 230. Its room ends SIDE + 2 * GAP from the right, as the rows
    // do.
    const float top = PlacePlayer(sheet, MARGIN, {size.x - SIDE - MARGIN - 2 * GAP, size.y - 2.5f * ROW_HEIGHT});
    // The insets of 124 and 142 keep the avatars below the close button and above the panel's
    // buttons.
    const Element avatars = sheet["AvatarsContainer"].Right(SIDE, {0, 124, GAP, 142})["Avatars"];
    avatars["Avatar1"].Top(AVATAR);
    avatars["Avatar2"].Bottom(AVATAR);
    sheet["Texts"].Fill({MARGIN, top, SIDE + 2 * GAP, 0});
    sheet["ButtonsPanel"].At(BOTTOM_RIGHT, {GAP, 20}, {SIDE, BUTTON_HEIGHT});
}

/// A long text stays on its line: it shrinks down to `minSize`, then ends in an ellipsis.
Element AddFittedLabel(Element parent, std::string name, Type type, float minSize) {
    const Element element = AddLabel(parent, std::move(name), "", type);
    auto& label = element.Get<Label>();
    TextStyle style = label.Style();
    style.wrap = false;
    style.overflow = TextOverflow::Shrink;
    style.minSize = minSize;
    label.SetStyle(style);
    return element;
}

}  // namespace

Template ScenePreviewTemplate() {
    return {"ScenePreview", [](Node& root) {
                const Element sheet = root;
                MakeSheet(sheet.Add("TopSeparator"), Edge::Bottom);
                MakeSheet(sheet.Add("LeftSeparator"), Edge::Right).Get<Image>().SetCorners({});

                const Element video = AddStill(sheet, "VideoContainer/TextureImage", INPUT_RADIUS);
                // The notice belongs to the container and not to the picture, as ScenePreview
                // looks for VideoContainer/Unavailable.
                const Element unavailable =
                    video.Add("Unavailable").Filled(LILAC, INPUT_RADIUS).Column(16, MARGIN, CENTRE);
                AddIcon(unavailable, "Icon", "Warning", 96, IRIS);
                AddParagraph(unavailable, "Text", "This scene is no longer available, and is left out of your video.",
                             ROW.In(IRIS));
                AddIconButton(sheet, "ButtonPlay", "Play").At(TOP_LEFT, {20, 20}).Hidden();
                AddIconButton(sheet, "ButtonPause", "Pause").At(TOP_LEFT, {20, 20}).Hidden();

                const Element avatars = sheet.Nest("AvatarsContainer/Avatars");
                MakeAvatarSlot(avatars.Add("Avatar1"), 0);
                MakeAvatarSlot(avatars.Add("Avatar2"), 1);
                AddIconButton(avatars, "SwapButton", "Swap", Tone::Tool).At(CENTRE);
                // The content takes its height from its rows, whose number changes with each
                // scene, and so the scroll range follows them.
                MakeScroll(sheet.Nest("Texts/ScrollView"), Scroll::Vertical).Column(0, {0, 0, 0, 8}).HugHeight();
                AddSlider(sheet, "Slider").Solid({12, 12});

                const Element buttons = sheet.Add("ButtonsPanel").Row(BUTTON_GAP);
                AddIconButton(buttons, "DeleteSceneButton", "Trash", Tone::Danger, BUTTON_HEIGHT);
                // The add and save buttons are never shown together, so whichever is shown can
                // grow into the room left in the row.
                AddButton(buttons, "AddSceneButton", "Add scene", Tone::Primary, "Plus").Height(BUTTON_HEIGHT).Grow();
                AddButton(buttons, "SaveSceneButton", "Save", Tone::Primary, "Check").Height(BUTTON_HEIGHT).Grow();
                AddIconButton(sheet, "CloseWindow", "Close").At(TOP_RIGHT, {22, 22});

                sheet.BySize([](Element self, Vec2 size) {
                    // A nearly square sheet is stacked: 1100 by 1000 stays below the limit of
                    // 1150, while 1200 by 1000 goes side by side.
                    size.x > 1.15f * size.y ? ArrangeSideBySide(self, size) : ArrangeStacked(self, size);
                });
            }};
}

Template TextIconEntryTemplate() {
    return {"TextIconEntry", [](Node& root) {
                constexpr float LABEL_SHARE = 0.3f;
                const Element row = MakeTileButton(Element(root).Height(ROW_HEIGHT), Tone::Bare, PICTURE_RADIUS);
                row.Get<ControlLook>().SetPressedScale(1);

                // The label ends where the panel begins, at the same share: a row 1000 wide splits
                // into 300 and 700 before the insets.
                AddFittedLabel(row, "Label", LABEL, 24).Span(BOTTOM_LEFT, {LABEL_SHARE, 1}, {4, 4, 12, 4});

                const Element panel =
                    row.Add("ButtonPanel").Span({LABEL_SHARE, 0}, TOP_RIGHT, {0, 4}).Filled(SAND, PICTURE_RADIUS);
                AddIcon(panel, "Pencil", "Edit", 38, SOFT_INK).At(RIGHT, {26, 0});
                // The right inset of 76 clears the pencil, which takes up 26 + 38 = 64.
                const Element value = panel.Add("RightElement").Fill({28, 5, 76, 5});
                // The words of all rows keep one size, so that a long one ends in an ellipsis.
                AddFittedLabel(value, "Text", INPUT.Sized(38), 38);
                // The icon shares its place with the text, and ShowEntry shows one of the two.
                value.Add("Icon").At(LEFT, {}, {66, 66}).With<SpriteImage>();
            }};
}

}  // namespace harvelle
