#pragma once

#include <array>

#include "platform/render/color.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class ColorWheel;

/// The colour wheel's "AdminRightSide": the colour as hexadecimal digits, and the colours added lately.
class WheelAdminSide final : public Wrapper {
public:
    explicit WheelAdminSide(ColorWheel& wheel);

    /// The colour that the wheel has reported last.
    Color WheelColor() const { return mWheelColor; }
    /// Puts a colour first; one that is not listed yet pushes the last one out.
    void AddRecentColor(Color color);

private:
    void ShowRecentColors() const;

    std::array<Color, 35> mRecentColors;
    Color mWheelColor;
    bool mIgnoreTextChange = false;
};

}  // namespace harvelle
