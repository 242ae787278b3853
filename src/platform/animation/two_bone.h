#pragma once

#include "platform/scene/geometry.h"

namespace harvelle {

/// How far each bone of a limb is turned from its rest, in degrees anticlockwise; the lower one against the upper.
struct LimbAngles {
    float upper = 0;
    float lower = 0;
};

/// Brings a limb's end to `goal`, or as near as it gets. `upper` and `lower` are the resting bones as vectors and
/// `goal` is seen from the limb's root. With a positive `bend` the lower bone folds anticlockwise.
LimbAngles ReachWithTwoBones(Vec2 upper, Vec2 lower, Vec2 goal, float bend);

}  // namespace harvelle
