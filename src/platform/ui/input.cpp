/*
 * Turns pointer and keyboard input into calls on the components of interface objects. Hit asks the
 * canvas what lies under the pointer, Nearest climbs from there to an object that handles the
 * event, and Send calls the enabled handlers on it. Each button's press is kept in mPresses from
 * Press to Release, and MovePointer may turn the left one into a drag, which rules out a click.
 * Keys and text go to the focused object instead, wherever the pointer is.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace harvelle {
namespace {

/// The end of a press or a drag also reaches an object that was switched off meanwhile.
template <class Handler, class... Parameters, class... Args>
void Send(Node* object, void (Handler::*method)(Parameters...), const Args&... args) {
    // By index, because a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsAlive() && component.IsEnabled()) (handler->*method)(args...);
    }
}

// Returns the object itself or its closest ancestor with a running component of this kind that
// passes the filter, if one is given, and null if there is none.
template <class Handler>
Node* Nearest(Node* object, const std::function<bool(const Handler&)>& wants = {}) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* handler = dynamic_cast<const Handler*>(component.get());
            if (handler && component->IsRunning() && (!wants || wants(*handler))) return object;
        }
    }
    return nullptr;
}

}  // namespace

void Input::SetFocus(Node* object) {
    if (object == mFocus.Get()) return;
    // The new focus is stored before the old object is told, so its handler already sees the new
    // state.
    Send(std::exchange(mFocus, object).Get(), &KeyboardHandler::OnFocus, false);
    Send(mFocus.Get(), &KeyboardHandler::OnFocus, true);
}

void Input::MovePointer(Vec2 position) {
    if (std::exchange(mPosition, position) == position) return;
    Hover(ClickTargetOf(Hit()));
    PressState& press = mPresses[static_cast<size_t>(PointerButton::Left)];
    if (!press.held) return;
    constexpr float DRAG_THRESHOLD = 14;  // canvas units
    // The distance grows with the canvas but is at least 4 pixels: a scale factor of 2 gives 28,
    // and 0.2 gives 4 rather than 2.8.
    const float threshold = std::max(DRAG_THRESHOLD * (mScreen.canvas ? mScreen.canvas->ScaleFactor() : 1), 4.f);
    if (!press.moved && glm::distance(position, press.position) >= threshold) BeginDrag(press);
    if (press.dragged && press.dragged->IsActive())
        Send(press.dragged.Get(), &DragHandler::OnDrag, EventOf(PointerButton::Left));
}

void Input::BeginDrag(PressState& press) {
    // Set even if nothing takes the drag, so the search is not repeated with every move. Such a
    // press can still end as a click.
    press.moved = true;
    const Vec2 direction = mPosition - press.position;
    // A handler further up that wants this direction goes before a nearer one that does not; only
    // if none wants it does the nearest get the drag.
    press.dragged =
        Nearest<DragHandler>(press.hit.Get(), [=](const DragHandler& handler) { return handler.WantsDrag(direction); });
    if (!press.dragged) press.dragged = Nearest<DragHandler>(press.hit.Get());
    if (!press.dragged) return;
    const PointerEvent event = EventOf(PointerButton::Left);
    // When another object takes the drag, the pressed one is let go at once. Clearing the target
    // keeps Release from sending it a second OnPointerUp.
    if (press.target.Get() != press.dragged.Get())
        Send(std::exchange(press.target, nullptr).Get(), &PointerHandler::OnPointerUp, event);
    Send(press.dragged.Get(), &DragHandler::OnBeginDrag, event);
}

void Input::Press(PointerButton button) {
    // A press that was never released is ended first, so its target and drag get their closing
    // calls.
    Release(button);
    Node* hit = Hit();
    PressState& press = mPresses[static_cast<size_t>(button)] = {
        .held = true, .position = mPosition, .hit = hit, .target = ClickTargetOf(hit)};
    if (button == PointerButton::Left) {
        // Done before OnPointerDown, so that the pressed object can take the focus in its handler
        // and keep it.
        if (press.target.Get() != mFocus.Get()) SetFocus(nullptr);
        Send(Nearest<DragHandler>(press.hit.Get()), &DragHandler::OnDragPossible);
    }
    Send(press.target.Get(), &PointerHandler::OnPointerDown, EventOf(button));
}

void Input::Release(PointerButton button) {
    if (!IsHeld(button)) return;
    // Made before the exchange below, which clears the press position that the event carries.
    const PointerEvent event = EventOf(button);
    const PressState press = std::exchange(mPresses[static_cast<size_t>(button)], {});
    // Decided before OnPointerUp is sent, because that handler may change what lies under the
    // pointer.
    const bool clicked = !press.dragged && press.target && ClickTargetOf(Hit()) == press.target.Get();
    Send(press.target.Get(), &PointerHandler::OnPointerUp, event);
    if (clicked) Send(press.target.Get(), &PointerHandler::OnPointerClick, event);
    Send(press.dragged.Get(), &DragHandler::OnEndDrag, event);
    // A finger leaves nothing hovered; a mouse hovers again with its next move.
    Hover(nullptr);
}

void Input::TurnWheel(Vec2 notches) {
    Send(Nearest<WheelHandler>(Hit()), &WheelHandler::OnWheel, notches);
}

void Input::PressKey(const KeyEvent& key) {
    // Recorded before the handler runs and even without a focus, so the key sets do not depend on
    // who listens.
    mHeldKeys.insert(key.name);
    mPressedKeys.insert(key.name);
    Send(Focus(), &KeyboardHandler::OnKey, key);
}

void Input::EnterText(const std::string& text) {
    Send(Focus(), &KeyboardHandler::OnText, text);
}

void Input::Compose(const std::string& text) {
    Send(Focus(), &KeyboardHandler::OnComposition, text);
}

Node* Input::ClickTargetOf(Node* object) {
    return Nearest<PointerHandler>(object);
}

Node* Input::Hit() const {
    return mScreen.canvas ? mScreen.canvas->HitTest(mPosition) : nullptr;
}

PointerEvent Input::EventOf(PointerButton button) const {
    return {button, mPosition, mPresses[static_cast<size_t>(button)].position};
}

void Input::Hover(Node* target) {
    if (target == mHovered.Get()) return;
    // The old object is told that it is left before the new one is told that it is entered.
    Send(std::exchange(mHovered, target).Get(), &PointerHandler::OnHover, false);
    Send(mHovered.Get(), &PointerHandler::OnHover, true);
}

}  // namespace harvelle
