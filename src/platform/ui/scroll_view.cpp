/*
 * Scrolls content inside a viewport by drag, wheel or timed glide, and lets it coast after a drag.
 * The offset is read from the content's position, and every move passes through SetOffset, which
 * keeps it in range. Update runs the glide or the coasting, and raises Settled when coasting ends,
 * on which ScrollSnap glides to the nearest child.
 */
#include "platform/ui/scroll_view.h"

#include <cmath>
#include <utility>

namespace harvelle {

ScrollView::ScrollView(Node& node, RectTransform& content, Axis axis)
    : Behaviour(node, Phase::Animation), mContent(content), mAxis(axis) {}

float ScrollView::Offset() const {
    return StartOf(Viewport().LocalRect()) - StartOf(mContent.LocalRect().Moved(mContent.GetNode().Position()));
}

float ScrollView::MaxOffset() const {
    return std::max(LengthOf(mContent.LocalRect()) - LengthOf(Viewport().LocalRect()), 0.f);
}

void ScrollView::SetOffset(float offset) {
    const float change = std::clamp(offset, 0.f, MaxOffset()) - Offset();
    // Rounding alone must not keep the picture changing.
    if (std::abs(change) < 0.01f) return;
    // A growing offset moves the content left, or up, since y points up.
    mContent.SetAnchoredPosition(mContent.AnchoredPosition() +
                                 (mAxis == Axis::Horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

void ScrollView::ScrollTo(float offset, float seconds) {
    // Ending the coast here also means that a scroll which interrupts it raises no Settled.
    mCoasting = false;
    mGlide = Glide(Offset());
    mGlide.To(std::clamp(offset, 0.f, MaxOffset()), seconds);
    SetOffset(mGlide.Value());
}

float ScrollView::OffsetOf(const RectTransform& item) const {
    return StartOf(item.GetNode().MatrixTo(mContent.GetNode()).Bounds(item.LocalRect())) -
           StartOf(mContent.LocalRect());
}

void ScrollView::CentreOn(const RectTransform& item) {
    ScrollTo(OffsetOf(item) + (LengthOf(item.LocalRect()) - LengthOf(Viewport().LocalRect())) / 2);
}

// Moves no further than needed. An item of 100 at offset 500 in a viewport of 300 is in full view
// from 300 to 500, so an offset of 0 goes to 300 and one of 400 stays. An item longer than the
// viewport is centred.
void ScrollView::Reveal(const RectTransform& item) {
    const float atStart = OffsetOf(item);
    const float atEnd = atStart + LengthOf(item.LocalRect()) - LengthOf(Viewport().LocalRect());
    ScrollTo(atEnd < atStart ? std::clamp(Offset(), atEnd, atStart) : (atStart + atEnd) / 2);
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return MaxOffset() > 0 && (std::abs(direction.x) > std::abs(direction.y)) == (mAxis == Axis::Horizontal);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    ScrollTo(Offset());
    mDragging = true;
    mVelocity = 0;
    // Starting from the press makes the first OnDrag include the distance covered before the drag
    // began.
    mPointer = Along(Viewport().ScreenToLocal(event.pressPosition));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable can end a drag midway; the rest of its events are ignored.
    if (!mDragging) return;
    const float pointer = Along(Viewport().ScreenToLocal(event.position));
    const float change = std::exchange(mPointer, pointer) - pointer;
    // Several moves can arrive within a frame, so they are summed for the velocity in Update.
    mDraggedThisFrame += change;
    SetOffset(Offset() + change);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (std::exchange(mDragging, false)) mCoasting = true;
}

void ScrollView::OnWheel(Vec2 notches) {
    constexpr float NOTCH = 150, SECONDS = 0.22f;
    // Adds to the target of a running glide, so three quick notches travel 450 in all. Both wheel
    // directions count, whichever axis the view has.
    ScrollTo((mGlide.IsMoving() ? mGlide.Target() : Offset()) - (notches.x + notches.y) * NOTCH, SECONDS);
}

void ScrollView::OnDisable() {
    mDragging = mCoasting = false;
    mGlide = Glide(0.f);
}

void ScrollView::Update() {
    constexpr float SMOOTHING = 22, FRICTION = 2.8f, SLOWEST = 30, FASTEST = 9000;
    const float seconds = DeltaTime();
    const float dragged = std::exchange(mDraggedThisFrame, 0);
    if (mDragging && seconds > 0) {
        // The exponential weight makes the smoothing independent of the frame rate: at 60 frames a
        // second about 69% of the old velocity stays. A pointer held still before release lets it
        // die down, so the content hardly coasts.
        mVelocity =
            std::clamp(std::lerp(dragged / seconds, mVelocity, std::exp(-SMOOTHING * seconds)), -FASTEST, FASTEST);
    }
    // With neither glide nor coasting this sets the current offset again, which pulls the content
    // back into range after its size has changed.
    const float offset = mGlide.Advance(seconds) ? mGlide.Value() : Offset() + (mCoasting ? mVelocity * seconds : 0);
    SetOffset(offset);
    if (!mCoasting) return;
    mVelocity *= std::exp(-FRICTION * seconds);
    // Friction takes even the fastest coast below the limit in about two seconds.
    if (std::abs(mVelocity) < SLOWEST || offset <= 0 || offset >= MaxOffset()) {
        mCoasting = false;
        Settled();
    }
}

ScrollSnap::ScrollSnap(Node& node) : Component(node), mView(node.Require<ScrollView>()) {
    mView.Settled.Add(*this, [this] { SnapToNearest(); });
}

void ScrollSnap::Setup() {
    // Child offsets come from the layout, so it is brought up to date before anything scrolls by
    // them.
    RebuildLayout(GetNode());
    mView.ScrollTo(mView.Offset());
}

void ScrollSnap::MoveTo(int childIndex, bool jump, float seconds) {
    const auto count = static_cast<int>(mView.Content().GetNode().Children().size());
    if (count > 0)
        mView.ScrollTo(OffsetOfChild(static_cast<size_t>(std::clamp(childIndex, 0, count - 1))), jump ? 0 : seconds);
}

void ScrollSnap::SnapToNearest() {
    constexpr float SECONDS = 0.25f;
    // The end of the range is a candidate too, since the last children may lie beyond it: with a
    // maximum of 500 and children at 400 and 600, an offset of 470 snaps to 500.
    float nearest = mView.MaxOffset();
    for (size_t i = 0; i < mView.Content().GetNode().Children().size(); ++i) {
        if (std::abs(OffsetOfChild(i) - mView.Offset()) < std::abs(nearest - mView.Offset()))
            nearest = OffsetOfChild(i);
    }
    mView.ScrollTo(nearest, SECONDS);
}

// The index must be that of an existing child, which both callers ensure.
float ScrollSnap::OffsetOfChild(size_t index) const {
    // Each child then stands where the first one does at the start.
    const auto children = mView.Content().GetNode().Children();
    return mView.OffsetOf(RectOf(*children[index])) - mView.OffsetOf(RectOf(*children[0]));
}

}  // namespace harvelle
