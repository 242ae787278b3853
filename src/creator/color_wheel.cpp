/*
 * Turns presses on the disc and moves of the slider into a single pending colour, which Update
 * hands to the listeners. The hue and saturation live in mSelectedColor and the brightness in the
 * slider; QueueBrightness joins the two. Several inputs within a frame overwrite one another in
 * mUpdateColor, so the last one wins.
 */
#include "creator/color_wheel.h"

#include <utility>

#include "creator/color_disc.h"
#include "creator/creator_layout.h"
#include "platform/system/services.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/slider.h"

namespace harvelle {

/// Picks on a press, and in every frame in which the pressed pointer has moved.
class ColorWheel::DiscInput final : public Behaviour, public PointerHandler {
public:
    DiscInput(Node& disc, ColorWheel& wheel) : Behaviour(disc), mWheel(wheel) {}

    void OnPointerDown(const PointerEvent& event) override {
        mPressedAt = event.position;
        mWheel.Pick(event.position);
    }
    void OnPointerUp(const PointerEvent&) override { mPressedAt.reset(); }

private:
    void Update() override {
        const Vec2 pointer = Services::Get<Input>().PointerPosition();
        // The exchange stores the new position and yields the old one, so a pointer that is held
        // still picks nothing. Without a press there is no stored position and the movement is
        // ignored.
        if (mPressedAt && std::exchange(*mPressedAt, pointer) != pointer) mWheel.Pick(pointer);
    }

    ColorWheel& mWheel;
    std::optional<Vec2> mPressedAt;
};

// It reports after the frame's input has been stepped and before the preview is posed.
ColorWheel::ColorWheel(Node& panel)
    : Behaviour(panel, Phase::Animation),
      mDisc(panel.Require<RectTransform>("MainPanel/Image")),
      mSlider(panel.Require<Slider>("MainPanel/Slider")),
      mStrip(std::make_shared<Texture>(Bitmap())) {
    mDisc.GetNode().Add<DiscInput>(*this);
    // The fill shares this texture, so SetSelectedColor can repaint it in place without assigning
    // it again.
    mSlider.GetNode().Require<TextureImage>("Fill Area/Fill").SetTexture(mStrip);
    mSlider.ValueChanged.Add(*this, [this](float value) { QueueBrightness(value); });
}

void ColorWheel::SetWheelFromRGB(Color color) {
    const float side = mDisc.Size().x;
    const Vec2 point = color_disc::PointOf(color, side);
    SetSelectedColor(color_disc::ColorAt(point, side), point);
    mSlider.SetValue(ToHsv(color).value);
    // This comes last, to replace whatever the slider's change may have queued. That colour would
    // be rebuilt from the rounded point on the disc, while this one is exact.
    mUpdateColor = color;
}

void ColorWheel::FitDisc() {
    mDisc.SetSize(Vec2(creator_layout::WheelSide(RectOf(*mDisc.GetNode().Parent()).Size())));
}

void ColorWheel::OnCreate() {
    mDisc.GetNode().Require<TextureImage>().SetTexture(std::make_shared<Texture>(color_disc::DiscPicture()));
}

void ColorWheel::Update() {
    // The pending colour is cleared before the listeners run, so one that they queue is kept for
    // the next update.
    if (const auto color = std::exchange(mUpdateColor, std::nullopt)) ColorPicked(*color);
}

void ColorWheel::Pick(Vec2 screenPoint) {
    const float side = mDisc.Size().x;
    // Subtracting the rectangle's minimum makes the point count from the bottom left corner,
    // wherever the pivot is.
    const Vec2 point = color_disc::PickedPoint(mDisc.ScreenToLocal(screenPoint) - mDisc.LocalRect().min, side);
    const Color color = color_disc::ColorAt(point, side);
    // Points that land on the transparent surround are dropped. An unchanged colour returns early,
    // which spares repainting the strip.
    if (color.a <= 0.5f || color == mSelectedColor) return;
    SetSelectedColor(color, point);
    QueueBrightness(mSlider.Value());
}

void ColorWheel::SetSelectedColor(Color color, Vec2 point) {
    mSelectedColor = color;
    mStrip->SetPixels(color_disc::BrightnessStrip(color));
    // The marker's height is turned into a depth below the top edge: on a disc with a side of 100,
    // the point (98, 50) becomes (98, -50).
    mDisc.GetNode().Require<RectTransform>("Selection").SetAnchoredPosition({point.x, point.y - mDisc.Size().y});
}

void ColorWheel::QueueBrightness(float value) {
    const Hsv hsv = ToHsv(mSelectedColor);
    mUpdateColor = Color::FromHsv(hsv.hue, hsv.saturation, value);
}

}  // namespace harvelle
