/*
 * Lets the user pick one saved avatar from a row that scrolls sideways. The constructor makes a
 * cell for each avatar, and the cells' toggles report to `Select`, which keeps the chosen id and
 * allows the confirm button only while there is one. A cell shows the render target of the home
 * card at the same position, so the cells must follow the order of the user's avatars.
 */
#include "editor/dialogs/gallery_window.h"

#include "character/portrait.h"
#include "editor/home/once_in_view.h"
#include "editor/video_editor.h"
#include "foundation/records/user_data.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/image.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

constexpr Vec2 CELL{300, 500};
constexpr float EDGE = 15;

void BuildDialog(Element root, size_t avatarCount) {
    const float cellsWidth = CELL.x * static_cast<float>(avatarCount);
    // Two avatars give 2 * 300 + 2 * 15 = 630. From three on the dialog has the usual form width
    // and the row scrolls if it needs to.
    const float width = avatarCount <= 2 ? cellsWidth + 2 * EDGE : FORM_WIDTH;
    const Element content = MakeDialog(root, width);
    // The side padding centres a row that is narrower than the dialog. For a wider row the
    // difference is negative, and EDGE takes its place.
    content.Column(16, {std::max((width - cellsWidth) / 2, EDGE), DIALOG_PADDING});
    AddDialogTitle(content, "Gallery");
    MakeScroll(content.Add("AvatarSelector").Height(CELL.y), Scroll::Horizontal).Width(cellsWidth).Exclusive();

    const Element buttons = AddConfirmButtons(content, "Choose");
    // With a single avatar the dialog is only 330 wide, so the buttons stand in a column. Cancel
    // is moved to the end to come below Choose.
    if (avatarCount > 1) {
        buttons.Row(BUTTON_GAP, {avatarCount == 3 ? 12.f : 32.f, 0});
        return;
    }
    buttons.Column(16, {12, 0});
    buttons["Cancel"].GetNode().SetAsLastSibling();
}

void BuildCell(Element cell) {
    cell.At(LEFT, {}, CELL).Solid();
    // The root's rectangle is the cell's place in the row, and the tile stands a little within it.
    constexpr Insets TILE{12, 12, 12, 84};
    MakeStage(cell.Add("Stage").Fill(TILE), 0, false);
    AddCroppedPortraitImage(cell, TO_THE_HIPS, TILE);
    const Element frame = cell.Add("Frame").Fill(TILE).Filled(CLEAR, PICTURE_RADIUS);
    const Element name = AddLabel(cell, "Name", "", ROW, TextAlign::Centre).Bottom(64, {20, 12});

    auto& look = cell.With<Toggle>().GetNode().Add<ControlLook>();
    look.SetPressedScale(0.97f);
    look.SetTick(AddTickBadge(cell, "Tick").At(TOP_RIGHT, {2, 2}));
    // The elements are captured by copy, since the painter is called after `BuildCell` has
    // returned.
    look.SetPainter([frame, name](const ControlLook::Blend& blend) {
        frame.Outline(ACTION.Faded(blend.selected), 6);
        name.Tint(Mix(INK, BERRY, blend.selected));
    });
}

}  // namespace

Template GalleryWindowTemplate(size_t avatarCount) {
    return {"GalleryWindow", [avatarCount](Element root) { BuildDialog(root, avatarCount); }};
}

Template GalleryItemTemplate() {
    return {"GalleryItem", BuildCell};
}

GalleryWindow::GalleryWindow(VideoEditor& editor, SelectAction callback)
    : BaseWindow(GalleryWindowTemplate(editor.GetUserData().mAvatars.size()), editor.DialogParent()),
      mActionCallback(std::move(callback)) {
    BindModalEvents();
    // `mAvatarId` is -1 already, but the confirm button must also be switched off until a cell is
    // chosen.
    Select(-1);

    Node& row = Content().Require("AvatarSelector/Viewport/Content");
    for (size_t position = 0; const auto& avatar : editor.GetUserData().mAvatars) {
        const Element cell = row.Instantiate(GalleryItemTemplate());
        // Replaces the place that the template gave the cell: the third one, at position 2, starts
        // at 600.
        cell.At(LEFT, {CELL.x * static_cast<float>(position), 0});
        SetStageTurn(cell["Stage"], static_cast<int>(position));
        // `card` takes this cell's position and the counter then moves on, so code that needs the
        // position must stand above this line.
        cell.With<OnceInView>([cell, &editor, card = position++] {
            cell["TextureImage"].Get<TextureImage>().SetTexture(editor.GetAvatarRenderTarget(card));
        });
        cell["Name"].Text(avatar->mName);

        auto& toggle = cell.Get<Toggle>();
        toggle.SetGroup(row.Require<ToggleGroup>());
        // When the choice moves, the old cell's off must arrive before the new cell's on. The
        // other way round, -1 would overwrite the new id.
        toggle.ValueChanged.Add(*this, [this, id = avatar->mUniqueId](bool on) { Select(on ? id : -1); });
    }
}

void GalleryWindow::Select(int avatarId) {
    mAvatarId = avatarId;
    Content().Require<Button>("ConfirmButtons/Next").SetInteractable(avatarId != -1);
}

}  // namespace harvelle
