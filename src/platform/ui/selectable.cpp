#include "platform/ui/selectable.h"

#include <array>
#include <utility>

namespace harvelle {

void Selectable::SetInteractable(bool interactable) {
    mInteractable = interactable;
    Refresh();
}

void Selectable::SetTargetGraphic(Graphic& graphic) {
    mTarget = graphic;
    ShowGlides();
}

void Selectable::SetColors(const TintColors& colors) {
    mColors = colors;
    Selectable::ShowState(mState, !IsRunning());
}

void Selectable::SetPressScale(Node& object, float scale) {
    mScaled = object;
    mPressScale = scale;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) return;
    mPressed = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    mPressed = false;
    Refresh();
}

void Selectable::OnHover(bool inside) {
    mHovered = inside;
    Refresh();
}

void Selectable::ShowState(State state, bool instant) {
    constexpr float PRESS_SECONDS = 0.08f, RELEASE_SECONDS = 0.16f;
    const std::array tints{mColors.normal, mColors.highlighted, mColors.pressed, mColors.selected, mColors.disabled};
    const float factor = mColors.multiplier;
    mTint.To(tints[static_cast<size_t>(state)] * Color{factor, factor, factor, 1}, instant ? 0 : mColors.fadeDuration);
    const bool pressed = mState == State::Pressed;
    mScale.To(pressed ? mPressScale : 1, instant ? 0 : pressed ? PRESS_SECONDS : RELEASE_SECONDS);
    ShowGlides();
}

void Selectable::SetFocused(bool focused) {
    mFocused = focused;
    Refresh();
}

void Selectable::OnEnable() {
    ShowState(mState, true);
    StateChanged(mState, true);
}

void Selectable::OnDisable() {
    mHovered = mPressed = false;
    Refresh();
}

void Selectable::Update() {
    const bool tinting = mTint.Advance(DeltaTime());
    if (mScale.Advance(DeltaTime()) || tinting) ShowGlides();
}

void Selectable::Refresh() {
    const State state = !mInteractable ? State::Disabled
                        : mPressed     ? State::Pressed
                        : mFocused     ? State::Selected
                        : mHovered     ? State::Highlighted
                                       : State::Normal;
    if (std::exchange(mState, state) == state || !IsRunning()) return;
    ShowState(state, false);
    StateChanged(state, false);
}

void Selectable::ShowGlides() const {
    if (mTarget) mTarget->SetTint(mTint.Value());
    if (mScaled) mScaled->SetScale(Vec2(mScale.Value()));
}

}  // namespace harvelle
