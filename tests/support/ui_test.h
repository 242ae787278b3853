#pragma once

#include <gmock/gmock.h>

#include "platform/system/driver.h"
#include "platform/ui/canvas.h"

namespace harvelle {

/// An engine without a window and an empty white canvas on a 540 x 960 screen, so a canvas unit is half a pixel.
class UiTest : public testing::Test {
protected:
    /// From the top left of the last frame.
    Color32 PixelAt(int x, int y) { return mEngine.Screenshot().At(x, y); }

    Engine mEngine{{.seed = 1}};
    Driver mDriver{mEngine};
    Node& mCanvas = mEngine.Root().AddChild("Canvas").Add<Canvas>(Color::White()).GetNode();
};

}  // namespace harvelle
