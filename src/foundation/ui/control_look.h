#pragma once

#include <functional>
#include <vector>

#include "platform/render/color.h"
#include "platform/scene/node.h"

namespace harvelle {

class Selectable;
class Toggle;

struct StateColors {
    Color normal, pressed, selected, disabled;
};

/// Eases an object between the normal, pressed, selected and disabled looks, following the control on it.
class ControlLook final : public Behaviour {
public:
    /// How far each state shows, from 0 to 1.
    struct Blend {
        float pressed = 0, selected = 0, disabled = 0, lifted = 0;

        Color Of(const StateColors& colors) const;
        bool operator==(const Blend&) const = default;
    };
    using Painter = std::function<void(const Blend&)>;

    explicit ControlLook(Node& node) : Behaviour(node, Phase::Pose) {}

    /// Runs now, and whenever the blend changes.
    void SetPainter(Painter painter);
    void SetPressedScale(float scale) { mPressedScale = scale; }
    /// Pops up with the selection and hides without it. It must belong to this object.
    void SetTick(Node& tick);
    /// For an object that has no toggle.
    void SetSelected(bool selected) { mSelected = selected; }
    void SetLifted(bool lifted) { mLifted = lifted; }
    /// Paints again, after a change to something else that the painter reads.
    void Repaint();

private:
    void OnEnable() override { mSettled = false; }
    void Start() override;
    void Update() override;
    Blend Goal() const;

    Selectable* mControl = nullptr;  // these are components of the same object
    Toggle* mToggle = nullptr;
    Node* mTick = nullptr;
    Painter mPainter;
    Blend mProgress;
    float mPressedScale = 1;
    float mPop = 1;
    bool mSelected = false;
    bool mLifted = false;
    bool mSettled = false;  // until then it jumps, so that nothing fades when a screen appears
};

}  // namespace harvelle
