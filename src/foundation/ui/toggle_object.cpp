/*
 * Makes a node's look follow the Toggle on it. One behaviour activates the object that matches the
 * value, at Start and at each ValueChanged. The other swaps the toggle's colours at the same
 * moments, and also polls every frame, as its image can change tint while the value stays the
 * same.
 */
#include "foundation/ui/toggle_object.h"

#include <utility>

#include "platform/animation/animator.h"

namespace harvelle {

void ToggleObject::Start() {
    auto& toggle = GetNode().Require<Toggle>();
    const auto show = [this](bool on) { ShowOnly(on ? SelectedState : NormalState); };
    show(toggle.IsOn());
    toggle.ValueChanged.Add(*this, show);
}

void ToggleObject::ShowOnly(const Ref<Node>& shown) {
    // Missing objects are skipped; a null `shown` matches none, so those present are all hidden.
    for (Node* state : {NormalState.Get(), HighlightedState.Get(), SelectedState.Get()}) {
        if (state) state->SetActive(state == shown.Get());
    }
}

void ToggleObjectAnim::Start() {
    mToggle = &GetNode().Require<Toggle>();
    mAnimator = &GetNode().Require<Animator>();
    mToggle->ValueChanged.Add(*this, [this](bool) { Animate(); });
    mSelectedColors = mNormalColors = mToggle->Colors();
    mSelectedColors.normal = mSelectedColors.selected;
    if (const Node* tinted = GetNode().Find("Highlighted/Tinted")) mTintImage = tinted->Get<Graphic>();
    Animate();
}

void ToggleObjectAnim::Animate() {
    mToggle->SetColors(mToggle->IsOn() ? mSelectedColors : mNormalColors);
}

void ToggleObjectAnim::Update() {
    const bool lit = mToggle->IsOn() || (mTintImage && mTintImage->GetColor() != Color::White());
    // The old flag is compared with the new state, so a trigger is set only on a change: normal
    // before and lit now gives true == true.
    if (std::exchange(mNormalState, !lit) == lit) mAnimator->SetTrigger(lit ? "Highlighted" : "Normal");
}

}  // namespace harvelle
