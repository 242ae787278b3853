#pragma once

#include "platform/animation/glide.h"
#include "platform/scene/event.h"
#include "platform/ui/input_handlers.h"
#include "platform/ui/ui_element.h"

namespace harvelle {

/// What a widget multiplies its target graphic by in each state.
struct TintColors {
    Color normal = Color::White(), highlighted = Color::White(), pressed = Color::White(), selected = Color::White(),
          disabled = Color::White();
    float multiplier = 1;
    float fadeDuration = 0.15f;
};

/// Base of the widgets: follows the left button into one of five visual states, and shows them. It is hit through
/// the graphics on and under its object.
class Selectable : public Behaviour, public PointerHandler {
public:
    /// Highlighted is under the mouse, and selected has the keyboard.
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    explicit Selectable(Node& node) : Behaviour(node, Phase::Animation) { RectOf(node); }

    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    State GetState() const { return mState; }

    void SetTargetGraphic(Graphic& graphic);
    const TintColors& Colors() const { return mColors; }
    void SetColors(const TintColors& colors);

    /// Raised, with whether to skip the transition, after every change of state and on being switched on.
    Event<State, bool> StateChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnHover(bool inside) override;

protected:
    /// The visual-state hook. This base tints the target graphic.
    virtual void ShowState(State state, bool instant);
    /// Whether a press or click is one that the widget acts on.
    bool Accepts(const PointerEvent& event) const { return mInteractable && event.button == PointerButton::Left; }
    void SetFocused(bool focused);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void ShowTint() const;

    bool mInteractable = true, mHovered = false, mPressed = false, mFocused = false;
    State mState = State::Normal;
    Ref<Graphic> mTarget;
    TintColors mColors;
    Glide<Color> mTint{Color::White()};
};

}  // namespace harvelle
