/*
 * Passes state changes of buttons and toggles to an Animator on the same object as triggers, then
 * to the base class for its own look. The toggles also filter clicks, so that one that is on can
 * ignore them.
 */
#include "foundation/ui/swap_tint.h"

#include "platform/animation/animator.h"

namespace harvelle {
namespace {

const char* TriggerOf(Selectable::State state) {
    if (state == Selectable::State::Normal) return "Normal";
    return state == Selectable::State::Disabled ? "Disabled" : "Highlighted";
}

}  // namespace

void ButtonSwapTint::ShowState(State state, bool instant) {
    if (auto* animator = GetNode().Get<Animator>()) animator->SetTrigger(TriggerOf(state));
    Button::ShowState(state, instant);
}

ToggleSwapTint::ToggleSwapTint(Node& node) : Toggle(node) {
    // ShowState depends on IsOn(), so a change of value has to show the state again.
    ValueChanged.Add(*this, [this](bool) { ShowState(GetState(), false); });
}

void ToggleSwapTint::OnPointerClick(const PointerEvent& event) {
    if (!IsOn() || !SelectOnly) Toggle::OnPointerClick(event);
}

void ToggleSwapTint::ShowState(State state, bool instant) {
    if (IsOn() && state != State::Disabled) state = State::Selected;
    if (auto* animator = GetNode().Get<Animator>()) {
        // A trigger still waiting from an earlier state could otherwise fire after the new one.
        // Selected has none of its own and shares "Highlighted".
        for (const State other : {State::Normal, State::Highlighted, State::Disabled})
            animator->ResetTrigger(TriggerOf(other));
        animator->SetTrigger(TriggerOf(state));
    }
    Toggle::ShowState(state, instant);
}

void ToggleSelectOnly::OnPointerClick(const PointerEvent& event) {
    if (!IsOn()) Toggle::OnPointerClick(event);
}

}  // namespace harvelle
