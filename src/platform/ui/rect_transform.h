#pragma once

#include <optional>
#include <vector>

#include "platform/scene/node.h"

namespace harvelle {

class UiElement;

/// Makes its object part of the interface: a rectangle anchored in its parent's, y upwards. The object's origin is
/// the pivot. Every value follows from the others, on inactive objects too. It starts out filling its parent.
class RectTransform final : public Component, private Placement {
public:
    explicit RectTransform(Node& node);

    /// Null for an object outside the interface.
    static RectTransform* Of(const Node& node) { return static_cast<RectTransform*>(node.GetPlacement()); }

    /// Shares of the parent's rectangle. Changing them keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMin(Vec2 anchor) { mAnchorMin = anchor; }
    void SetAnchorMax(Vec2 anchor) { mAnchorMax = anchor; }
    /// A share of its own rectangle.
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot) { mPivot = pivot; }
    /// From the pivot's place between the anchors to the pivot.
    Vec2 AnchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { mAnchoredPosition = position; }
    /// By how much it is larger than the space between its anchors.
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 delta) { mSizeDelta = delta; }
    /// From each anchor to its corner. Setting one leaves the other corner where it is.
    Vec2 OffsetMin() const { return mAnchoredPosition - mSizeDelta * mPivot; }
    Vec2 OffsetMax() const { return mAnchoredPosition + mSizeDelta * (1.f - mPivot); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// Keeps the anchors and the pivot's place.
    void SetSize(Vec2 size);
    /// In its own object's space.
    Rect LocalRect() const { return RectIn(ParentRect()); }

    /// Anchors and pivot all at `anchor`: a rectangle of a fixed size.
    RectTransform& Pin(Vec2 anchor, Vec2 position, Vec2 size);
    RectTransform& Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0});

    /// Screen points are pixels from the bottom left. Both need a canvas above the object.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Rect ScreenRect() const;

    /// These two spare a walk down the tree the way back up.
    Rect RectIn(const Rect& parent) const;
    Vec2 PositionIn(const Rect& parent) const;
    /// Those of its object, in the order in which they were added.
    const std::vector<UiElement*>& Elements() const { return mElements; }

private:
    friend class UiElement;

    Rect ParentRect() const;
    Vec2 LocalPosition() const override { return PositionIn(ParentRect()); }
    void SetLocalPosition(Vec2 position) override { mAnchoredPosition += position - LocalPosition(); }

    Vec2 mAnchorMin{0}, mAnchorMax{1}, mPivot{0.5f}, mAnchoredPosition{0}, mSizeDelta{0};
    std::vector<UiElement*> mElements;
};

/// The object's rectangle, which is added if it has none yet.
RectTransform& RectOf(Node& node);

/// A new child that is part of the interface and fills `parent`.
inline Node& AddRect(Node& parent, std::string name) {
    return RectOf(parent.AddChild(std::move(name))).GetNode();
}

/// Moves an object under another parent so that it stays where it is on the screen.
void SetParentKeepingPlace(Node& node, Node& parent);

}  // namespace harvelle
