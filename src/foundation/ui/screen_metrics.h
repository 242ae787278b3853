#pragma once

#include "platform/scene/geometry.h"

namespace harvelle {

/// The screen as the last layout pass found it.
struct ScreenMetrics {
    Vec2 mSavedScreenSize{0};  ///< in canvas units
    Rect mSafeArea{};          ///< in pixels
    /// The safe area as anchors of the canvas.
    Vec2 mSafeAnchorMin{0}, mSafeAnchorMax{1};
    float mScreenAspectRatio = 1;
    bool mPortraitOrientation = true;

    /// For what exists once in each layout: 0 in portrait, 1 in landscape.
    size_t LayoutIndex() const { return mPortraitOrientation ? 0 : 1; }
};

}  // namespace harvelle
