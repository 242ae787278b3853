#include "platform/ui/toggle.h"

#include <utility>

namespace harvelle {

void Toggle::SetOn(bool on) {
    if (std::exchange(mOn, on) == on) return;
    if (on) SwitchOthersOff();
    // A listener of the others may have changed this one again, and then it has notified already.
    if (mOn == on) ValueChanged(on);
}

void Toggle::SetGroup(ToggleGroup& group) {
    if (mGroup) std::erase_if(mGroup->mToggles, [this](const Ref<Toggle>& member) { return member.Get() == this; });
    std::erase_if(group.mToggles, [](const Ref<Toggle>& member) { return !member; });
    group.mToggles.emplace_back(this);
    mGroup = group;
    if (mOn) SwitchOthersOff();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) SetOn(!mOn || (mGroup && !mGroup->mAllowSwitchOff));
}

void Toggle::SwitchOthersOff() {
    if (!mGroup) return;
    for (const Ref<Toggle>& other : std::vector(mGroup->mToggles)) {
        if (other && other.Get() != this && mOn) other->SetOn(false);
    }
}

}  // namespace harvelle
