#pragma once

#include "platform/scene/component.h"

namespace harvelle {

/// A behaviour whose state follows from the time since it was switched on. On its own it moves with the frames;
/// under a timeline it is replayed to the timeline's moment, so that a seek shows what playback would.
class ClockedBehaviour : public Behaviour {
public:
    explicit ClockedBehaviour(Node& node) : Behaviour(node, Phase::Animation) {}

    /// Hands the behaviour's time to whoever calls the three steps from now on.
    void SetDriven() { mDriven = true; }

    /// Back to the moment of being switched on.
    virtual void Restart() = 0;
    virtual void Advance(float seconds) = 0;
    /// Makes the objects show the state.
    virtual void Show() {}

protected:
    void OnEnable() override {
        Restart();
        Show();
    }

private:
    void Update() final {
        if (mDriven) return;
        Advance(DeltaTime());
        Show();
    }

    bool mDriven = false;
};

}  // namespace harvelle
