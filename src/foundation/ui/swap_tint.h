#pragma once

#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace harvelle {

/// A button that also tells the animator of its object, if there is one, "Normal", "Highlighted" or "Disabled".
class ButtonSwapTint final : public Button {
public:
    using Button::Button;

private:
    void ShowState(State state, bool instant) override;
};

/// A toggle that does the same. While it is on and usable, it counts as selected.
class ToggleSwapTint final : public Toggle {
public:
    explicit ToggleSwapTint(Node& node);

    /// A click never switches it off.
    bool SelectOnly = true;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowState(State state, bool instant) override;
};

/// A toggle that only code, or its group, switches off.
class ToggleSelectOnly final : public Toggle {
public:
    using Toggle::Toggle;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace harvelle
