/*
 * Moves the preview's sheet in and out and makes the lists give way to it. One number, mReach,
 * says how far the sheet extends into the tab; Update eases it towards the open or closed value,
 * and Place derives the positions of sheet and lists from it. Opening also scrolls the list that
 * holds the selected item, so that the sheet doesn't cover it.
 */
#include "editor/scenes_tab/preview_slide.h"

#include <algorithm>

#include "editor/navigation_panel.h"
#include "editor/scenes_tab/manage_video_window.h"
#include "editor/video_editor.h"
#include "platform/ui/scroll_view.h"

namespace harvelle {

void PreviewSlide::Open(RectTransform& selectedItem) {
    mSelectedItem = selectedItem;
    // If the sheet is already out, only the item changes and nothing moves. A closing sheet turns
    // round from where it is.
    if (mState != State::Open) mState = State::Opening;
}

void PreviewSlide::Close() {
    if (mState != State::Close) mState = State::Closing;
}

void PreviewSlide::UpdateSize() {
    constexpr float LARGEST = 1140;
    const bool portrait = mWindow.IsPortrait();
    // Leaves room for one cell beside the sheet, as far as the lower limit of the clamp allows.
    const Vec2 room =
        mWindow.Editor().Metrics().mSavedScreenSize - Vec2(0, NavigationPanel::HEIGHT) - mWindow.CellSize();
    const ui::Element sheet = mSheet;
    if (portrait) {
        sheet.Bottom(std::clamp(room.y, 700.f, LARGEST));
    } else {
        sheet.Right(std::clamp(room.x, 900.f, LARGEST), {0, 0, 0, SceneReel::Thickness(portrait)});
    }
    sheet.Pivot(ui::TOP_LEFT);
    sheet["TopSeparator"].Shown(portrait);
    sheet["LeftSeparator"].Shown(!portrait);

    // It has never been out on the edge that it has just moved to.
    if (std::exchange(mPortrait, portrait) != portrait || mState == State::Close) mReach = ClosedReach();
    // The open reach may have changed with the size, so the sheet eases to the new one.
    if (mState == State::Open) mState = State::Opening;
    Place();
}

float PreviewSlide::OpenReach() const {
    return RectOf(mSheet).Size()[mPortrait ? 1 : 0];
}

float PreviewSlide::ClosedReach() const {
    const ScreenMetrics& screen = mWindow.Editor().Metrics();
    // Goes past the edge of the safe area to the edge of the screen. A bottom inset of 0.02 on a
    // height of 2000 gives -40.
    return mPortrait ? -screen.mSafeAnchorMin.y * screen.mSavedScreenSize.y
                     : (screen.mSafeAnchorMax.x - 1) * screen.mSavedScreenSize.x;
}

void PreviewSlide::Update(float steps) {
    constexpr float SHARE_PER_STEP = 0.4f;
    // Keeps the pace independent of the frame rate: one step covers 0.4 of the way, and two cover
    // 1 - 0.6 * 0.6 = 0.64, as two single steps would.
    const float share = 1 - std::pow(1 - SHARE_PER_STEP, steps);
    if (mState == State::Open || mState == State::Close) return;
    const bool opening = mState == State::Opening;
    const float target = opening ? OpenReach() : ClosedReach();
    mReach = std::lerp(mReach, target, share);
    // Easing by shares never quite reaches the target, so the last unit is jumped.
    const bool arrived = std::abs(target - mReach) < 1;
    if (arrived) {
        mReach = target;
        mState = opening ? State::Open : State::Close;
    }
    Place();
    if (opening) KeepSelectionInSight(arrived ? 1 : share);
}

void PreviewSlide::Place() const {
    RectTransform& sheet = RectOf(mSheet);
    const Vec2 position = sheet.AnchoredPosition();
    sheet.SetAnchoredPosition(mPortrait ? Vec2(position.x, mReach) : Vec2(-mReach, position.y));
    // Or its shadow would stay on the screen.
    mSheet.SetOpacity(mState == State::Close ? 0 : 1);

    // A closed reach can be negative, and would stretch the lists beyond the tab.
    const float taken = std::max(mReach, 0.f);
    RectTransform& grid = RectOf(mWindow.GridView().GetNode());
    if (mPortrait) {
        for (RectTransform* list : {&grid, &RectOf(mWindow.ReelView().GetNode())})
            list->SetOffsetMin({list->OffsetMin().x, taken});
    } else {
        grid.SetOffsetMax({-taken, grid.OffsetMax().y});
    }
}

void PreviewSlide::KeepSelectionInSight(float share) const {
    if (!mSelectedItem) return;
    ScrollView& list = *mSelectedItem->GetNode().GetInParents<ScrollView>();
    if (!mPortrait && &list != &mWindow.GridView()) return;
    const int axis = mPortrait ? 1 : 0;
    // The room left once the sheet is fully out. With 900 now, an open reach of 800 and 300
    // reached so far, it is 900 - 500 = 400. Place has to run first, so that the viewport matches
    // mReach.
    const float finalRoom = RectOf(*list.Content().GetNode().Parent()).Size()[axis] - (OpenReach() - mReach);
    const float leastOffset = list.OffsetOf(*mSelectedItem) + mSelectedItem->Size()[axis] - finalRoom;
    if (list.Offset() < leastOffset) list.ScrollTo(std::lerp(list.Offset(), leastOffset, share));
}

}  // namespace harvelle
