/*
 * Calls a stored function when its object is clicked with the right button, and leaves other
 * buttons alone.
 */
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/input_handlers.h"

namespace harvelle {

/// Passes the right clicks on its object on.
class ToggleClicker final : public Component, public PointerHandler {
public:
    // The function must not be empty, since calling an empty std::function throws.
    ToggleClicker(Node& node, std::function<void()> onRightClick)
        : Component(node), mOnRightClick(std::move(onRightClick)) {}

    void OnPointerClick(const PointerEvent& event) override {
        if (event.button == PointerButton::Right) mOnRightClick();
    }

private:
    std::function<void()> mOnRightClick;
};

}  // namespace harvelle
