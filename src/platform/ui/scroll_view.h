#pragma once

#include "platform/animation/glide.h"
#include "platform/scene/event.h"
#include "platform/ui/input_handlers.h"
#include "platform/ui/layout.h"

namespace harvelle {

/// Scrolls a content rectangle in its parent, the viewport, by drag, inertia and wheel. Code may move the content
/// too; it is kept within its ends, and at the top or left while it is short. It is hit through any graphic on or
/// under its object, so empty room needs one as well.
class ScrollView final : public Behaviour, public DragHandler, public WheelHandler {
public:
    using Axis = StackLayout::Axis;

    ScrollView(Node& node, RectTransform& content, Axis axis);

    RectTransform& Content() const { return mContent; }
    /// How far the content is scrolled from its start, and how far it can be.
    float Offset() const;
    float MaxOffset() const;
    /// Stops any movement and goes there, over `seconds`.
    void ScrollTo(float offset, float seconds = 0);
    /// Scrolls at once, and no further than it takes to show an object of the content.
    void Reveal(const RectTransform& item);
    /// Scrolls at once to have an object of the content as near the middle as the ends allow.
    void CentreOn(const RectTransform& item);
    /// The offset at which an object of the content starts.
    float OffsetOf(const RectTransform& item) const;

    /// Raised when a drag, with its inertia, has come to rest.
    Event<> Settled;

    bool WantsDrag(Vec2 direction) const override;
    void OnDragPossible() override { ScrollTo(Offset()); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

private:
    void OnDisable() override;
    void Update() override;
    void SetOffset(float offset);
    RectTransform& Viewport() const { return RectOf(*mContent.GetNode().Parent()); }
    /// A vector's part in the direction in which the content runs.
    float Along(Vec2 vector) const { return mAxis == Axis::Horizontal ? vector.x : -vector.y; }
    float StartOf(const Rect& rect) const { return Along({rect.min.x, rect.max.y}); }
    float LengthOf(const Rect& rect) const { return mAxis == Axis::Horizontal ? rect.Width() : rect.Height(); }

    RectTransform& mContent;
    Axis mAxis;
    bool mDragging = false;
    bool mCoasting = false;
    float mPointer = 0;
    float mDraggedThisFrame = 0;
    float mVelocity = 0;
    Glide<float> mGlide;
};

/// Makes the scroll view on its object come to rest with a child of the content at its start.
class ScrollSnap final : public Component {
public:
    explicit ScrollSnap(Node& node);

    /// To be called when the content's layout has changed.
    void Setup();
    void MoveTo(int childIndex, bool jump, float seconds);

private:
    void SnapToNearest();
    float OffsetOfChild(size_t index) const;

    ScrollView& mView;
};

}  // namespace harvelle
