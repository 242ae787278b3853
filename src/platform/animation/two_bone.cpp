/*
 * Solves a two-bone limb with the law of cosines.
 */
#include "platform/animation/two_bone.h"

#include <algorithm>
#include <cmath>

namespace harvelle {

LimbAngles ReachWithTwoBones(Vec2 upper, Vec2 lower, Vec2 goal, float bend) {
    const float a = glm::length(upper), b = glm::length(lower);
    // Clamping straightens the limb for goals out of reach. Bones of 3 and 4 with a goal at 5 give
    // 0, a right angle.
    const float cosine = std::clamp((glm::dot(goal, goal) - a * a - b * b) / (2 * a * b), -1.f, 1.f);
    const float fold = std::copysign(glm::degrees(std::acos(cosine)), bend);
    const float lowerAngle = fold - WrapAngle(AngleOf(lower) - AngleOf(upper));
    return {WrapAngle(AngleOf(goal) - AngleOf(upper + Rotated(lower, lowerAngle))), lowerAngle};
}

}  // namespace harvelle
