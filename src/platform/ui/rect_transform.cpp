/*
 * Works out rectangles from anchors, pivot, anchored position and size delta. Nothing derived is
 * stored: each query for a size or position climbs through the parents' rectangles, so a change to
 * a parent shows at the next query.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/canvas.h"

namespace harvelle {
namespace {

Affine ToScreen(const Node& node) {
    const auto* canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->WorldToScreen() * node.WorldMatrix() : Affine{};
}

}  // namespace

RectTransform::RectTransform(Node& node) : Component(node) {
    node.SetPlacement(this);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    mSizeDelta = max - min;
    mAnchoredPosition = min + mSizeDelta * mPivot;
}

Vec2 RectTransform::Size() const {
    return ParentRect().Size() * (mAnchorMax - mAnchorMin) + mSizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    mSizeDelta = size - ParentRect().Size() * (mAnchorMax - mAnchorMin);
}

RectTransform& RectTransform::Pin(Vec2 anchor, Vec2 position, Vec2 size) {
    mAnchorMin = mAnchorMax = mPivot = anchor;
    mAnchoredPosition = position;
    mSizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    mAnchorMin = anchorMin;
    mAnchorMax = anchorMax;
    SetOffsets(offsetMin, offsetMax);
    return *this;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return ToScreen(GetNode()).Inverse() * screenPoint;
}

Rect RectTransform::ScreenRect() const {
    return ToScreen(GetNode()).Bounds(LocalRect());
}

// The pivot is the origin, so a width of 100 with pivot 0.25 runs from -25 to 75.
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (mAnchorMax - mAnchorMin) + mSizeDelta;
    return {-size * mPivot, size * (1.f - mPivot)};
}

Vec2 RectTransform::PositionIn(const Rect& parent) const {
    return parent.min + parent.Size() * glm::mix(mAnchorMin, mAnchorMax, mPivot) + mAnchoredPosition;
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    const RectTransform* rect = parent ? Of(*parent) : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

RectTransform& RectOf(Node& node) {
    RectTransform* rect = RectTransform::Of(node);
    return rect ? *rect : node.Add<RectTransform>();
}

void SetParentKeepingPlace(Node& node, Node& parent) {
    // Place and size both depend on the old parent, so they must be read before the move. SetSize
    // then works out a new size delta against the new parent.
    const Affine place = node.WorldMatrix();
    const Vec2 size = RectOf(node).Size();
    node.SetParent(parent);
    RectOf(node).SetSize(size);
    node.SetPosition((parent.WorldMatrix().Inverse() * place).origin);
}

}  // namespace harvelle
