/*
 * Lays timed cues over a pose in the order of their start. Applying a clip finds the time within
 * its loop, and each cue then turns that time into a weight and acts on the pose that earlier cues
 * left. A played clip goes through the same steps on a copy of the pose. The clip remembers
 * nothing between calls, so a moment can be asked for directly.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace harvelle {
namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// With a fade of 0.5, a length of 2 and an amount of 1, the weight climbs to 1 by 0.5 s, holds
// until 2 s and is 0 again at 2.5 s. An infinite length makes the second share negative infinity,
// which eases to 0, so the cue does not let go.
float WeightAt(const Timing& timing, double elapsed) {
    if (timing.fade <= 0) return elapsed < timing.length ? timing.amount : 0;
    const auto share = [&](double seconds) { return static_cast<float>(seconds / timing.fade); };
    return timing.amount * Eased(timing.ease, share(elapsed)) *
           (1 - Eased(Ease::Smooth, share(elapsed - timing.length)));
}

bool IsContinuous(const Cue& cue) {
    return std::holds_alternative<action::Sway>(cue.action) || std::holds_alternative<action::Drift>(cue.action);
}

}  // namespace

Pose::Pose(const std::vector<Channel>& table) : channels(&table), offsets(table.size()) {
    values.reserve(table.size());
    for (const Channel& channel : table) values.push_back(channel.rest);
}

void Clip::Add(Cue cue) {
    // Goes after cues of equal start, so among those the one added last is laid on top.
    const auto later =
        std::ranges::upper_bound(mCues, cue.timing.start, {}, [](const Cue& c) { return c.timing.start; });
    mCues.insert(later, std::move(cue));
}

void Clip::Apply(Pose& pose, double time) const {
    const double inRound = mLoop > 0 ? std::fmod(time, mLoop) : time;
    // From the second round on, moves to a fixed value and reaches are first laid as the previous
    // round would have them by now. With a loop of 4, time 9 applies them at 5 and then this round
    // at 1. Adding moves are left out, since both passes would count them.
    if (inRound < time) {
        for (const Cue& cue : mCues) {
            const auto* set = std::get_if<action::Set>(&cue.action);
            if (set ? !set->adds : std::holds_alternative<action::Reach>(cue.action))
                ApplyCue(cue, pose, inRound + mLoop);
        }
    }
    // Sways and drifts get the unwrapped time, so they run on across the seam of the loop.
    for (const Cue& cue : mCues) ApplyCue(cue, pose, IsContinuous(cue) ? time : inRound);
}

void Clip::ApplyCue(const Cue& cue, Pose& pose, double time) {
    const Timing& timing = cue.timing;
    if (time < timing.start) return;
    const double elapsed = timing.every > 0 ? std::fmod(time - timing.start, timing.every) : time - timing.start;
    const float weight = WeightAt(timing, elapsed);
    const bool holding = elapsed < timing.length;
    // A fading cue weighs 0 at its very start, yet a discrete channel must already jump then.
    if (weight == 0 && !holding) return;

    std::visit(Overloaded{
                   [&](const action::Set& set) {
                       float& value = pose.values[set.channel];
                       const float change = set.adds ? set.value : set.value - value;
                       value += (*pose.channels)[set.channel].discrete ? (holding ? change : 0) : change * weight;
                   },
                   [&](const action::Sway& sway) {
                       const double turns = elapsed / timing.period + timing.phase;
                       pose.offsets[sway.channel] +=
                           weight * sway.amplitude * static_cast<float>(std::sin(turns * 2 * std::numbers::pi));
                   },
                   [&](const action::Drift& drift) {
                       const double distance = drift.rate * elapsed;
                       pose.offsets[drift.channel] +=
                           static_cast<float>(drift.wrap > 0 ? std::fmod(distance, drift.wrap) : distance);
                   },
                   [&](const action::Reach& reach) {
                       if (pose.reach) pose.reach(pose, reach, weight);
                   },
                   [&](const action::Play& play) {
                       // Blending against a copy lets the played clip fade as a whole. A phase of
                       // 0.5 in a loop of 4 starts it 2 s in.
                       Pose played = pose;
                       play.clip->Apply(played, elapsed * timing.speed + timing.phase * play.clip->mLoop);
                       for (size_t i = 0; i < pose.values.size(); ++i) {
                           const float share = (*pose.channels)[i].discrete ? static_cast<float>(holding) : weight;
                           pose.values[i] = std::lerp(pose.values[i], played.values[i], share);
                           pose.offsets[i] = std::lerp(pose.offsets[i], played.offsets[i], share);
                       }
                   },
               },
               cue.action);
}

// The pointers lead into the cues of this clip and of those it plays, and adding a cue can move
// them, so collect them after the last `Add`.
std::vector<const action::Reach*> Clip::Reaches() const {
    std::vector<const action::Reach*> reaches;
    for (const Cue& cue : mCues) {
        if (const auto* reach = std::get_if<action::Reach>(&cue.action)) reaches.push_back(reach);
        if (const auto* play = std::get_if<action::Play>(&cue.action)) {
            std::ranges::copy(play->clip->Reaches(), std::back_inserter(reaches));
        }
    }
    return reaches;
}

}  // namespace harvelle
