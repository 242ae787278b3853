#pragma once

#include <functional>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace harvelle {

/// Plays tracks, from the start whenever its object is switched on. What it shows follows from its time alone.
class Timeline final : public Behaviour {
public:
    /// Poses some objects for a moment.
    using Track = std::function<void(double time)>;

    enum class State { Paused, Playing };
    /// What happens when the time reaches the duration.
    enum class Ending { Stop, RunOn };

    Timeline(Node& node, double duration, Ending ending)
        : Behaviour(node, Phase::Animation), mDuration(duration), mEnding(ending) {}

    /// Tracks are shown in the order in which they were added.
    void AddTrack(Track track) { mTracks.push_back(std::move(track)); }
    /// Keeps `object` off until `start`. From then on its clocked behaviours, and those under it, show what
    /// they would have come to since.
    void AddEntrance(Node& object, double start);

    /// Plays on from the current time, or after a stop from the beginning.
    void Play();
    void Pause() { mState = State::Paused; }
    void Resume() { mState = State::Playing; }
    State GetState() const { return mState; }

    double Time() const { return mTime; }
    /// Shows that moment, in this frame too.
    void SetTime(double time);
    double Duration() const { return mDuration; }

    /// Raised when it stops at its end; not when it is switched off.
    Event<Timeline&> Stopped;

private:
    void OnEnable() override;
    void OnDisable() override { Pause(); }
    void Update() override;
    void Show() const;

    double mDuration;
    Ending mEnding;
    std::vector<Track> mTracks;
    State mState = State::Paused;
    double mTime = 0;
    bool mTimeIsNew = true;
};

}  // namespace harvelle
