#pragma once

#include <array>
#include <functional>
#include <set>

#include "platform/scene/node.h"
#include "platform/ui/input_handlers.h"

namespace harvelle {

struct Screen;

/// The state of pointer and keyboard, and the routing of their events to the interface. One of the `Services`.
class Input {
public:
    explicit Input(Screen& screen) : mScreen(screen) {}

    /// In pixels from the bottom left.
    Vec2 PointerPosition() const { return mPosition; }
    bool IsHeld(PointerButton button = PointerButton::Left) const { return mPresses[static_cast<size_t>(button)].held; }
    /// By its SDL name.
    bool IsKeyHeld(std::string_view name) const { return mHeldKeys.contains(name); }
    /// Whether it went down, or repeated, since the last frame.
    bool WasKeyPressed(std::string_view name) const { return mPressedKeys.contains(name); }

    /// The active object that gets the keyboard, if any.
    Node* Focus() const { return mFocus && mFocus->IsActive() ? mFocus.Get() : nullptr; }
    void SetFocus(Node* object);

    /// A window replaces these two with the system's.
    std::function<std::string()> readClipboard = [this] { return mClipboard; };
    std::function<void(const std::string&)> writeClipboard = [this](const std::string& text) { mClipboard = text; };

    // What a window or the driver reports.
    void MovePointer(Vec2 position);
    void Press(PointerButton button);
    void Release(PointerButton button);
    void TurnWheel(Vec2 notches);
    void PressKey(const KeyEvent& key);
    void ReleaseKey(const std::string& name) { mHeldKeys.erase(name); }
    void EnterText(const std::string& text);
    void Compose(const std::string& text);
    void EndFrame() { mPressedKeys.clear(); }

    /// The object whose components would get a click on `object`.
    static Node* ClickTargetOf(Node* object);

private:
    struct PressState {
        bool held = false;
        bool moved = false;  // far enough to be a drag
        Vec2 position{0};
        Ref<Node> hit, target, dragged;
    };

    Node* Hit() const;
    PointerEvent EventOf(PointerButton button) const;
    void BeginDrag(PressState& press);
    void Hover(Node* target);

    Screen& mScreen;
    Vec2 mPosition{-1};
    std::array<PressState, 2> mPresses;
    Ref<Node> mHovered, mFocus;
    std::set<std::string, std::less<>> mHeldKeys, mPressedKeys;
    std::string mClipboard;
};

}  // namespace harvelle
