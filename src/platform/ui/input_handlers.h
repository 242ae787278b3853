#pragma once

#include <string>

#include "platform/scene/geometry.h"

// Interfaces for components. A pointer's event goes to the object that it hits, or else to the nearest ancestor
// with a running component that handles that kind, and there to all such components.

namespace harvelle {

enum class PointerButton { Left, Right };

/// Positions are pixels from the bottom left of the screen.
struct PointerEvent {
    PointerButton button = PointerButton::Left;
    Vec2 position{0};
    Vec2 pressPosition{0};
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when something else starts to drag with this press.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the press ends on the same object and has not been a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnHover(bool /*inside*/) {}

protected:
    ~PointerHandler() = default;
};

/// Only the left button drags.
class DragHandler {
public:
    /// A drag that it does not want goes to the next ancestor that does.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    /// A press has come down that may become its drag.
    virtual void OnDragPossible() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// In notches; positive is up or left.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

struct KeyEvent {
    std::string name;  ///< as SDL names it: "A", "Left", "Return"
    bool shift = false;
    bool control = false;
};

/// Gets the keyboard while its object has the focus.
class KeyboardHandler {
public:
    virtual void OnFocus(bool focused) = 0;
    virtual void OnKey(const KeyEvent&) = 0;
    virtual void OnText(const std::string& text) = 0;
    /// What an input method has of a text so far; empty when it is done.
    virtual void OnComposition(const std::string& text) = 0;

protected:
    ~KeyboardHandler() = default;
};

}  // namespace harvelle
