#include "character/set_default_animation.h"

#include "platform/animation/animator.h"
#include "platform/scene/node.h"

namespace harvelle {

void SetDefaultAnimation::Restart() {
    m_animationTimer = 0;
    if (m_DefaultAnimation.empty()) return;
    GetNode().Require<Animator>().Play(m_DefaultAnimation);
    if (!m_FinalAnimation.empty()) m_animationTimer = m_TimeBetweenAnimationsSec;
}

void SetDefaultAnimation::Advance(float seconds) {
    if (m_animationTimer <= 0) return;
    auto& animator = GetNode().Require<Animator>();
    if (!animator.HasTag("idle")) return;
    m_animationTimer -= seconds;
    if (m_animationTimer > 0) return;
    animator.Play(m_FinalAnimation);
    // What is left of this step belongs to the final animation, so that its timing does not depend on the steps.
    animator.Advance(-m_animationTimer);
}

}  // namespace harvelle
