#pragma once

#include "platform/ui/selectable.h"

namespace harvelle {

class Toggle;

/// Toggles of which at most one is on.
class ToggleGroup final : public Component {
public:
    /// With `allowSwitchOff`, a click on the one that is on clears it.
    explicit ToggleGroup(Node& node, bool allowSwitchOff = false) : Component(node), mAllowSwitchOff(allowSwitchOff) {}

private:
    friend class Toggle;

    bool mAllowSwitchOff;
    std::vector<Ref<Toggle>> mToggles;
};

/// A widget that a click switches on and off.
class Toggle : public Selectable {
public:
    using Selectable::Selectable;

    bool IsOn() const { return mOn; }
    /// Another value notifies exactly as a click does, after the rest of the group has been switched off and has
    /// notified. The same value notifies nobody.
    void SetOn(bool on);
    /// One that is on switches the group's others off.
    void SetGroup(ToggleGroup& group);

    Event<bool> ValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void SwitchOthersOff();

    bool mOn = false;
    Ref<ToggleGroup> mGroup;
};

}  // namespace harvelle
