#pragma once

#include "platform/ui/rect_transform.h"

namespace harvelle {

/// A snapshot of where a rectangle stands, to switch between placements. The offsets follow from what it holds.
class RectLayoutCopy {
public:
    explicit RectLayoutCopy(const RectTransform& rect) { LoadFrom(rect); }

    void LoadFrom(const RectTransform& rect) {
        mAnchorMax = rect.AnchorMax();
        mAnchorMin = rect.AnchorMin();
        mSizeDelta = rect.SizeDelta();
        mAnchoredPosition = rect.AnchoredPosition();
    }

    /// The pivot stays the rectangle's own.
    void SaveTo(RectTransform& rect) const {
        rect.SetAnchorMax(mAnchorMax);
        rect.SetAnchorMin(mAnchorMin);
        rect.SetSizeDelta(mSizeDelta);
        rect.SetAnchoredPosition(mAnchoredPosition);
    }

private:
    Vec2 mAnchorMax{}, mAnchorMin{}, mSizeDelta{}, mAnchoredPosition{};
};

}  // namespace harvelle
