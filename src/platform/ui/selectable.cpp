/*
 * Boils four flags (interactable, pressed, focused, hovered) down to one State and fades the
 * target graphic's tint to match. The setters and pointer handlers change a flag and call Refresh,
 * which picks the state and, when it differs and the widget runs, calls ShowState and then raises
 * StateChanged. Update carries the fade on from there.
 */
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
    ShowTint();
}

void Selectable::SetColors(const TintColors& colors) {
    mColors = colors;
    // The qualified call skips overrides, since only the base's tint depends on these colours.
    Selectable::ShowState(mState, !IsRunning());
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) return;
    mPressed = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Interactability is not asked here: a widget disabled while held must still drop its press.
    if (event.button != PointerButton::Left) return;
    mPressed = false;
    Refresh();
}

void Selectable::OnHover(bool inside) {
    mHovered = inside;
    Refresh();
}

void Selectable::ShowState(State state, bool instant) {
    // The order must match the enumerators of State, which index it.
    const std::array tints{mColors.normal, mColors.highlighted, mColors.pressed, mColors.selected, mColors.disabled};
    const float factor = mColors.multiplier;
    mTint.To(tints[static_cast<size_t>(state)] * Color{factor, factor, factor, 1}, instant ? 0 : mColors.fadeDuration);
    ShowTint();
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
    if (mTint.Advance(DeltaTime())) ShowTint();
}

void Selectable::Refresh() {
    const State state = !mInteractable ? State::Disabled
                        : mPressed     ? State::Pressed
                        : mFocused     ? State::Selected
                        : mHovered     ? State::Highlighted
                                       : State::Normal;
    // Stores the state before either test, so that a change made while not running is kept for
    // OnEnable to show.
    if (std::exchange(mState, state) == state || !IsRunning()) return;
    ShowState(state, false);
    StateChanged(state, false);
}

void Selectable::ShowTint() const {
    if (mTarget) mTarget->SetTint(mTint.Value());
}

}  // namespace harvelle
