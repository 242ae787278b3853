#pragma once

#include <string>

#include "platform/animation/clocked.h"

namespace harvelle {

/// Plays one state of its object's animator when it is switched on, and another after a wait. Only time in states
/// tagged "idle" counts towards the wait.
class SetDefaultAnimation final : public ClockedBehaviour {
public:
    using ClockedBehaviour::ClockedBehaviour;

    /// Empty for none, and then the final one does not play either.
    std::string m_DefaultAnimation;
    float m_TimeBetweenAnimationsSec = 3;
    std::string m_FinalAnimation;

    void Restart() override;
    void Advance(float seconds) override;

private:
    float m_animationTimer = 0;
};

}  // namespace harvelle
