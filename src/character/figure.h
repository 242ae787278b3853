#pragma once

#include <array>
#include <string_view>

#include "platform/scene/geometry.h"

/// The measurements of the one body that all character art is drawn on. They are points of the drawing canvas with
/// y turned upwards, so the canvas point (502, 720) is (502, -720) here.
namespace harvelle::figure {

/// Between the soles: the origin of a rig.
inline constexpr Vec2 GROUND{502, -1320};
inline constexpr std::array<Vec2, 4> SPINE{{{502, -720}, {502, -625}, {502, -530}, {502, -435}}};
inline constexpr Vec2 HEAD_JOINT{502, -340};
inline constexpr Vec2 HEAD_CENTRE{504, -240};
inline constexpr Vec2 MOUTH{528, -314};

/// A limb's joints from the body outwards.
using Limb = std::array<Vec2, 3>;
/// The near limb first.
inline constexpr std::array<Limb, 2> ARMS{{
    {{{400, -450}, {354, -628}, {346, -795}}},
    {{{604, -450}, {615, -634}, {658, -795}}},
}};
inline constexpr std::array<Limb, 2> LEGS{{
    {{{455, -730}, {456, -998}, {428, -1256}}},
    {{{549, -730}, {577, -997}, {574, -1256}}},
}};
/// How each hand is turned against its forearm at rest.
inline constexpr std::array<float, 2> HAND_REST{-3, 15};

/// Where a point of the canvas lies in a resting rig.
inline Vec2 InRig(Vec2 point) {
    return point - GROUND;
}

}  // namespace harvelle::figure
