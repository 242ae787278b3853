#pragma once

#include "platform/ui/toggle.h"

namespace harvelle {

class Animator;

/// Shows one of three objects by the value of its own object's toggle. Those that are never shown may be missing.
class ToggleObject final : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Node> NormalState, HighlightedState, SelectedState;

    void SetNormal() { ShowOnly(NormalState); }
    void SetHighlighted() { ShowOnly(HighlightedState); }
    void SetSelected() { ShowOnly(SelectedState); }

private:
    void Start() override;
    void ShowOnly(const Ref<Node>& shown);
};

/// Lets its object's toggle rest in its selected tint while it is on. The object's animator is told "Highlighted"
/// while the toggle is on or the image "Highlighted/Tinted" is not white, and "Normal" otherwise.
class ToggleObjectAnim final : public Behaviour {
public:
    using Behaviour::Behaviour;

private:
    void Start() override;
    void Update() override;
    void Animate();

    Toggle* mToggle = nullptr;  // these two are components of the same object
    Animator* mAnimator = nullptr;
    Ref<Graphic> mTintImage;
    TintColors mNormalColors, mSelectedColors;
    bool mNormalState = true;
};

}  // namespace harvelle
