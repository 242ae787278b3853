#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/scene/geometry.h"

namespace harvelle {

class Clip;
struct Pose;

/// One animated number of a thing: a coordinate, an angle, a colour component, an expression.
struct Channel {
    float rest = 0;
    /// It jumps from value to value and is never blended.
    bool discrete = false;
};

/// What a cue does.
namespace action {

/// Moves a channel from wherever it is to `value`, or by it.
struct Set {
    size_t channel;
    float value;
    bool adds = false;
};

/// Swings a channel about its value.
struct Sway {
    size_t channel;
    float amplitude;
};

/// Moves a channel on steadily, starting over after `wrap` if that is not 0.
struct Drift {
    size_t channel;
    float rate;
    float wrap = 0;
};

/// Brings the end of a limb to a point in the space of a named thing.
struct Reach {
    size_t limb;
    std::string space;
    Vec2 point;
    std::string place;  ///< in the script, for the one who resolves `space`
};

struct Play {
    std::shared_ptr<const Clip> clip;
};

}  // namespace action

/// When a cue acts, and how strongly.
struct Timing {
    float start = 0;
    float fade = 0;  ///< the seconds to reach full effect, and to let go again
    Ease ease = Ease::Smooth;
    float length = std::numeric_limits<float>::infinity();  ///< from the start until it lets go
    float every = 0;                                        ///< starts again after this long, if not 0
    float amount = 1;
    float speed = 1;
    float period = 1;  ///< of a sway
    float phase = 0;   ///< the share of a sway's period or a clip's loop to start at
};

struct Cue {
    Timing timing;
    std::variant<action::Set, action::Sway, action::Drift, action::Reach, action::Play> action;
};

/// The values of a thing's channels at one moment, as clips are laid over one another.
struct Pose {
    /// Blends the limb's channels towards the goal. Without one, reaching does nothing.
    using Reacher = std::function<void(Pose&, const action::Reach&, float weight)>;

    explicit Pose(const std::vector<Channel>& table);

    float operator[](size_t channel) const { return values[channel] + offsets[channel]; }
    Vec2 Pair(size_t channel) const { return {(*this)[channel], (*this)[channel + 1]}; }

    const std::vector<Channel>* channels;  ///< static data
    std::vector<float> values;
    /// What sways and drifts add. It is kept apart so that a later move does not still the breathing.
    std::vector<float> offsets;
    Reacher reach;
};

/// A piece of animation: cues that are laid over a pose in the order of their start. It holds no playback state,
/// so any number of things can share it.
class Clip {
public:
    /// With a `loop`, moves start over after that many seconds, from where the last round left them.
    explicit Clip(float loop = 0) : mLoop(loop) {}

    void Add(Cue cue);
    void Apply(Pose& pose, double time) const;
    /// Those of the clips that it plays too.
    std::vector<const action::Reach*> Reaches() const;

private:
    static void ApplyCue(const Cue& cue, Pose& pose, double time);

    float mLoop;
    std::vector<Cue> mCues;
};

}  // namespace harvelle
