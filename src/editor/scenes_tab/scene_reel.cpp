/*
 * Keeps the reel's thumbnails in step with the current video and turns a drag into a new scene
 * order. RefreshMyScenes fills three layers; the slots and numbers stay put while the thumbnails
 * move over them. Entry i of mMyItems always has to stand for scene i of the video, so a drag
 * moves both lists together. Between BeginDrag and EndDrag, Update follows the pointer every
 * frame, and a changed order leads to a full rebuild at the end.
 */
#include "editor/scenes_tab/scene_reel.h"

#include <algorithm>
#include <map>

#include "editor/navigation_panel.h"
#include "editor/scenes_tab/manage_video_window.h"
#include "editor/scenes_tab/reel_item.h"
#include "editor/scenes_tab/scene_item.h"
#include "editor/video_editor.h"
#include "foundation/ui/control_look.h"
#include "foundation/ui/widgets.h"
#include "platform/render/texture.h"
#include "platform/system/services.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace harvelle {
namespace {

using namespace theme;
using namespace ui;

constexpr const char *SLOTS = "ReelItems", *THUMBNAILS = "SceneItems", *NUMBERS = "NumberItems";

// Both indices must lie within the list, and `to` is the element's index afterwards. Moving 0 to 2
// in A B C D first leaves B C D and then gives B C A D.
template <class T>
void MoveElement(std::vector<T>& list, size_t from, size_t to) {
    T element = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(element));
}

}  // namespace

const ReelMetrics& ReelMetrics::Of(bool portrait) {
    // The pads centre the thumbnail in its slot: 31 + 238 + 31 = 300 across and 5 + 170 + 5 = 180
    // along the reel.
    static constexpr ReelMetrics PORTRAIT{1, {300, 180}, {238, 170}, {31, 5}};
    static constexpr ReelMetrics LANDSCAPE{0, {270, 240}, {261, 181}, {5, 29}};
    return portrait ? PORTRAIT : LANDSCAPE;
}

void MakeReel(Element self, bool portrait) {
    const float thickness = SceneReel::Thickness(portrait);
    MakeFilmStrip(portrait ? self.Right(thickness) : self.Bottom(thickness));
    AddPicture(self, "ReelHeart", portrait ? 1 : 0.6f)
        .At(portrait ? BOTTOM : RIGHT, portrait ? Vec2(0, 130) : Vec2(90, 0));
    const Element content = MakeScroll(self, portrait ? Scroll::Vertical : Scroll::Horizontal);
    // Clipping is left to the whole strip instead of the viewport, so thumbnails can still be seen
    // within the viewport's insets.
    self.Clip()["Viewport"].Fill(portrait ? Insets(0, 12) : Insets(12, 10)).Get<Clipper>().SetEnabled(false);
    // The order of the layers is their stacking order, which puts the numbers over the thumbnails.
    // Their upper left pivot is the origin for positions on the reel.
    for (const char* layer : {SLOTS, THUMBNAILS, NUMBERS}) content.Add(layer).Pivot(TOP_LEFT);
}

const ReelMetrics& SceneReel::Metrics() const {
    return ReelMetrics::Of(mWindow.IsPortrait());
}

Node& SceneReel::Layer(std::string_view name) const {
    // There is no test for null, so RefreshMyScenes must have set mFilledContent before a layer is
    // asked for.
    return mFilledContent->Require(name);
}

Vec2 SceneReel::SlotCorner(size_t position) const {
    Vec2 corner{0};
    // Only the coordinate along the reel grows: position 3 is at (0, 540) in portrait and at (810,
    // 0) in landscape.
    corner[Metrics().axis] = Metrics().slot[Metrics().axis] * static_cast<float>(position);
    return corner;
}

void SceneReel::PlaceSlot(Node& slot, size_t position) const {
    Element(slot).At(TOP_LEFT, SlotCorner(position), Metrics().slot);
}

void SceneReel::PlaceThumbnails() const {
    for (size_t i = 0; i < mMyItems.size(); ++i) {
        // The dragged thumbnail follows the pointer instead. It still counts in i, which leaves a
        // gap at the slot where it would land.
        if (mMyItems[i] == mDragged.Get()) continue;
        Element(mMyItems[i]->GetNode())
            .At(TOP_LEFT, SlotCorner(i) + Metrics().thumbnailPad, Metrics().thumbnail)
            .Pivot(CENTRE);
    }
}

void SceneReel::Clear() {
    // Closing switches the owning slot off, and its handler looks up a thumbnail by position, so
    // this has to come before mMyItems is emptied.
    mWindow.Preview().Close();
    mScrollingToLastMyItem = false;
    // Also when something cuts a drag short.
    if (std::exchange(mOrderChanged, false)) mWindow.Editor().MarkVideoChanged();
    mMyItems.clear();
    if (!mFilledContent) return;
    // A thumbnail in mid-drag lies on the numbers layer and is destroyed with it.
    for (const char* layer : {SLOTS, THUMBNAILS, NUMBERS}) Layer(layer).DestroyChildren();
}

void SceneReel::RefreshMyScenes() {
    VideoEditor& editor = mWindow.Editor();
    const auto video = editor.GetCurrentVideo();
    const bool portrait = mWindow.IsPortrait();
    editor.GetNavigationPanel().SetPreviewAvailable(!video->mScenes.empty());

    // A scene that stays keeps its picture until that is drawn again, so that the reel does not blink.
    std::map<std::shared_ptr<VideoData::Scene>, std::shared_ptr<RenderTexture>> stills;
    // The pictures are collected before Clear destroys their items. The key is the scene object
    // itself, so a scene replaced by a saved copy gets a new picture.
    for (const MySceneItem* item : mMyItems) stills[item->Scene()] = item->Still();
    Clear();

    RectTransform& content = mWindow.ReelView().Content();
    // Clear had to empty the previous content, so the pointer moves on only now.
    mFilledContent = &content.GetNode();
    Vec2 size = content.Size();
    // The length is the corner of the position after the last one: 4 scenes in portrait give 4 *
    // 180 = 720, and no scenes give 0.
    size[Metrics().axis] = SlotCorner(video->mScenes.size())[Metrics().axis];
    content.SetSize(size);

    for (const auto& scene : video->mScenes) {
        auto& still = stills[scene];
        if (!still) still = std::make_shared<RenderTexture>(SCENE_STILL_SIZE);
        mMyItems.push_back(&Spawn<MySceneItem>(MySceneItemTemplate(portrait), Layer(THUMBNAILS), scene, still,
                                               editor.GetSceneRender(), *this));
        // The slot comes after its thumbnail, so that looking up this position is valid from the
        // start.
        AddSlot(mMyItems.size() - 1);
    }
    PlaceThumbnails();
    if (mMyItems.empty()) AddPlaceholders();
    mWindow.ReelView().GetNode().Require("ReelHeart").SetActive(!mMyItems.empty());
}

void SceneReel::AddSlot(size_t position) {
    const Template slot = ReelItemTemplate(mWindow.IsPortrait());
    Toggle& toggle = Spawn<ReelItem>(slot, Layer(SLOTS), Layer(NUMBERS), position, *this).GetToggle();
    toggle.SetGroup(mWindow.Selection());
    toggle.ValueChanged.Add(*this, [this, position, &toggle](bool on) {
        // The lookup happens at each change, because a drag may have put another thumbnail on this
        // slot since it was made.
        const MySceneItem& thumbnail = ThumbnailAt(position);
        thumbnail.GetNode().Require<ControlLook>().SetSelected(on);
        if (on) mWindow.Preview().SetScene(thumbnail.Scene()->Clone(), toggle);
    });
}

void SceneReel::AddPlaceholders() {
    constexpr size_t COUNT = 11;
    for (size_t position = 0; position < COUNT; ++position) {
        // Placeholders are not entered in mMyItems, so the lookups and the reordering never meet
        // them.
        const Element slot = Layer(SLOTS).Instantiate(ReelItemTemplate(mWindow.IsPortrait()));
        PlaceSlot(slot, position);
        slot.Get<Toggle>().SetInteractable(false);
        if (position == 0)
            AddParagraph(slot["Normal"], "Hint", "Pick a scene to start your video", BADGE.In(LILAC)).Fill(20);
    }
}

void SceneReel::Update(float steps) {
    // The reel goes on scrolling under a pointer that rests near one of its ends.
    DoDrag();
    if (mScrollingToLastMyItem) UpdateScrollToLastMyScene(steps);
}

void SceneReel::BeginDrag(MySceneItem& item) {
    mWindow.Preview().Close();
    mScrollingToLastMyItem = false;
    mDragged = item;
    // On the top layer the lifted thumbnail passes over the others and the numbers.
    item.GetNode().SetParent(Layer(NUMBERS));
    item.GetNode().Require<ControlLook>().SetLifted(true);
}

void SceneReel::DoDrag() {
    // While the layout lags behind the screen, the pointer is not where the user has put it.
    if (!mDragged || mWindow.Editor().IsPanelSizeChanged()) return;
    // The pointer holds the thumbnail at 80% of its width and 42% of its height. In portrait that
    // is (190.4, 71.4), so a pointer at (200, 400) puts the corner at (9.6, 328.6).
    const Vec2 grabPoint = Metrics().thumbnail * Vec2(0.8f, 0.42f);
    // Local y runs upwards while positions on the reel run down, hence the flipped sign.
    const Vec2 point = RectOf(Layer(THUMBNAILS)).ScreenToLocal(Services::Get<Input>().PointerPosition()) * Vec2(1, -1);
    Element(mDragged->GetNode()).At(TOP_LEFT, point - grabPoint, Metrics().thumbnail).Pivot(CENTRE);
    MoveDraggedTo(MySceneItemPosToId(point));
    ScrollMySceneIfNeeded(point);
}

void SceneReel::MoveDraggedTo(size_t position) {
    const auto from = static_cast<size_t>(std::ranges::find(mMyItems, mDragged.Get()) - mMyItems.begin());
    if (from == position) return;
    // This stays set even if the thumbnail is brought back to where it started, so the video still
    // counts as changed.
    mOrderChanged = true;
    MoveElement(mWindow.Editor().GetCurrentVideo()->mScenes, from, position);
    MoveElement(mMyItems, from, position);
    PlaceThumbnails();
}

void SceneReel::EndDrag() {
    // Emptying mDragged first lets PlaceThumbnails place this item again, and makes a second call
    // return at once.
    const Ref<MySceneItem> item = std::exchange(mDragged, nullptr);
    if (!item) return;
    if (mOrderChanged) {
        // Clear, which this runs first, is what marks the video as changed.
        RefreshMyScenes();
        return;
    }
    item->GetNode().SetParent(Layer(THUMBNAILS));
    // Siblings go back to the order of mMyItems.
    item->GetNode().SetSiblingIndex(static_cast<int>(std::ranges::find(mMyItems, item.Get()) - mMyItems.begin()));
    item->GetNode().Require<ControlLook>().SetLifted(false);
    PlaceThumbnails();
}

size_t SceneReel::MySceneItemPosToId(Vec2 point) const {
    const int axis = Metrics().axis;
    // In portrait, 400 / 180 gives slot 2. A negative position is raised to 0 before the cast,
    // which is undefined for negative values below -1, and one past the end gives the last slot.
    // The list must not be empty, or size() - 1 would wrap round; a drag implies at least one
    // item.
    return std::min(static_cast<size_t>(std::max(point[axis] / Metrics().slot[axis], 0.f)), mMyItems.size() - 1);
}

void SceneReel::ScrollMySceneIfNeeded(Vec2 point) const {
    constexpr float STEP = 10;
    ScrollView& view = mWindow.ReelView();
    const int axis = Metrics().axis;
    // Scrolling starts within half a thumbnail of either end. In portrait that is 85: with a view
    // 800 high, a pointer less than 85 or more than 715 from its start moves the reel by 10.
    const float fromStart = point[axis] - view.Offset(), edge = Metrics().thumbnail[axis] / 2;
    if (fromStart < edge) {
        view.ScrollTo(view.Offset() - STEP);
    } else if (fromStart > RectOf(view.GetNode()).Size()[axis] - edge) {
        view.ScrollTo(view.Offset() + STEP);
    }
}

void SceneReel::UpdateScrollToLastMyScene(float steps) {
    constexpr float SHARE_PER_STEP = 0.1f, SQUARED_SNAP = 5;
    ScrollView& view = mWindow.ReelView();
    const float left = view.MaxOffset() - view.Offset();
    // Once less than about 2.2 is left, as 5 is compared with the square, the rest is covered in
    // one go and the easing ends.
    mScrollingToLastMyItem = left * left >= SQUARED_SNAP;
    // Each sixtieth of a second covers a tenth of what is left, whatever the frame rate: a frame
    // of 2 steps covers 1 - 0.9 * 0.9 = 0.19, the same as two frames of one step.
    view.ScrollTo(view.Offset() + left * (mScrollingToLastMyItem ? 1 - std::pow(1 - SHARE_PER_STEP, steps) : 1));
}

}  // namespace harvelle
