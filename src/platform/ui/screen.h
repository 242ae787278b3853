#pragma once

#include "platform/render/draw_list.h"

namespace harvelle {

class Canvas;

/// The window's, or the driver's, screen. One of the `Services`.
struct Screen {
    Vec2i size;
    /// What notches and system bars leave free, in pixels from the bottom left.
    Rect safeArea;
    /// The picture of this frame.
    DrawList picture{};
    /// The canvas that is running, if any.
    Canvas* canvas = nullptr;
};

}  // namespace harvelle
