#pragma once

#include <memory>
#include <optional>

#include "platform/render/color.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace harvelle {

class RectTransform;
class Slider;
class Texture;

/// On the wheel's panel: picks any colour by a disc of hue and saturation and a slider of brightness.
class ColorWheel final : public Behaviour {
public:
    explicit ColorWheel(Node& panel);

    /// Puts marker and slider on the colour, and reports exactly that colour next.
    void SetWheelFromRGB(Color color);
    /// Sizes the disc for the panel.
    void FitDisc();

    /// At most once a frame, with the last colour picked, and only while the panel is shown.
    Event<Color> ColorPicked;

private:
    class DiscInput;

    void OnCreate() override;
    void Update() override;
    void Pick(Vec2 screenPoint);
    void SetSelectedColor(Color color, Vec2 point);
    void QueueBrightness(float value);

    RectTransform& mDisc;
    Slider& mSlider;
    std::shared_ptr<Texture> mStrip;
    Color mSelectedColor;  // at full brightness
    std::optional<Color> mUpdateColor;
};

}  // namespace harvelle
