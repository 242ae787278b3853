#include "foundation/ui/control_look.h"

#include <algorithm>

#include "foundation/ui/theme.h"
#include "platform/animation/easing.h"
#include "platform/ui/toggle.h"

namespace harvelle {
namespace {

constexpr float LIFTED_SCALE = 1.06f;

float Towards(float value, float goal, float step) {
    return value + std::clamp(goal - value, -step, step);
}

float PopScale(float progress) {
    constexpr float PEAK_AT = 0.6f;
    if (progress < PEAK_AT) return glm::mix(0.6f, 1.1f, Eased(Ease::Out, progress / PEAK_AT));
    return glm::mix(1.1f, 1.f, Eased(Ease::Out, (progress - PEAK_AT) / (1 - PEAK_AT)));
}

/// A transparent end takes the other's hue, so that fading in passes through no third colour.
Color CrossFade(Color from, Color to, float t) {
    if (from.a == 0) from = to.WithAlpha(0);
    if (to.a == 0) to = from.WithAlpha(0);
    return t >= 1 ? to : Mix(from, to, t);
}

}  // namespace

Color ControlLook::Blend::Of(const StateColors& colors) const {
    const Color touched = CrossFade(colors.normal, colors.pressed, pressed);
    return CrossFade(CrossFade(touched, colors.selected, selected), colors.disabled, disabled);
}

void ControlLook::SetPainter(Painter painter) {
    mPainter = std::move(painter);
    Repaint();
}

void ControlLook::SetTick(Node& tick) {
    mTick = &tick;
    tick.SetActive(false);
}

void ControlLook::Start() {
    mControl = GetNode().Get<Selectable>();
    mToggle = GetNode().Get<Toggle>();
}

ControlLook::Blend ControlLook::Goal() const {
    const auto share = [](bool shows) { return shows ? 1.f : 0.f; };
    const auto state = mControl ? mControl->GetState() : Selectable::State::Normal;
    return {.pressed = share(state == Selectable::State::Pressed),
            .selected = share(mSelected || state == Selectable::State::Selected || (mToggle && mToggle->IsOn())),
            .disabled = share(state == Selectable::State::Disabled),
            .lifted = share(mLifted)};
}

void ControlLook::Update() {
    const Blend goal = Goal();
    if (mSettled && goal == mProgress && mPop >= 1) return;

    const float seconds = mSettled ? DeltaTime() : 1;
    if (goal.selected > 0 && mProgress.selected == 0) mPop = 0;
    mPop = Towards(mPop, 1, seconds / theme::POP_SECONDS);
    const float pressSeconds = goal.pressed > 0 ? theme::PRESS_SECONDS : theme::RELEASE_SECONDS;
    const float step = seconds / theme::SELECT_SECONDS;
    mProgress = {.pressed = Towards(mProgress.pressed, goal.pressed, seconds / pressSeconds),
                 .selected = Towards(mProgress.selected, goal.selected, step),
                 .disabled = Towards(mProgress.disabled, goal.disabled, step),
                 .lifted = Towards(mProgress.lifted, goal.lifted, step)};
    mSettled = true;

    if (mTick) {
        mTick->SetActive(goal.selected > 0);
        mTick->SetScale(Vec2(PopScale(mPop)));
    }
    Repaint();
}

void ControlLook::Repaint() {
    const auto ease = [](float progress) { return Eased(Ease::Smooth, progress); };
    const Blend blend{ease(mProgress.pressed), ease(mProgress.selected), ease(mProgress.disabled),
                      ease(mProgress.lifted)};
    GetNode().SetScale(Vec2(glm::mix(glm::mix(1.f, mPressedScale, blend.pressed), LIFTED_SCALE, blend.lifted)));
    if (mPainter) mPainter(blend);
}

}  // namespace harvelle
