#pragma once

#include "platform/animation/clip_reader.h"

/// What can be animated on a character. docs/content.md describes each channel.
namespace harvelle::puppet {

/// Pairs take two channels, and the far limb's channels follow the near one's.
enum Channel : size_t {
    X,
    Y,
    SCALE,
    FACING,
    ROTATE,
    OPACITY,
    SHADOW,
    HIPS,
    LEAN = HIPS + 2,
    BEND,
    CHEST,
    HEAD,
    HAIR,
    ARM,
    ELBOW = ARM + 2,
    WRIST = ELBOW + 2,
    ELBOW_SIDE = WRIST + 2,
    THUMB = ELBOW_SIDE + 2,
    GRIP = THUMB + 2,
    SHRUG = GRIP + 2,
    FOOT = SHRUG + 2,
    TOE = FOOT + 4,
    WALK = TOE + 2,
    TRAVEL,
    EYES,
    MOUTH,
    BROWS,
    BROW_TILT,
    BLUSH,
    TURN,
    HAT,  ///< the worn parts that can be taken off: 0 on, 1 off
    SHOES,
    GLOVES,
    DEPTH,  ///< one for each `CharacterRig::Group`
    COUNT = DEPTH + 6
};

enum class Eyes { Open, Closed, Happy, Wink };
enum class Mouth { Rest, Laugh, Smile, Oh, Kiss, Smirk, Talk };

const Vocabulary& Words();

/// The clips of content/rig, read once for each running app. Throws `ScriptError`.
const ClipLibrary& SharedClips();

}  // namespace harvelle::puppet
