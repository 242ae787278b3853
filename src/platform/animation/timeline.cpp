/*
 * Keeps a playing time and hands it to the tracks, which pose their objects from that time alone.
 * Update moves the time, stops at the duration if the ending asks for it, and then shows the
 * tracks. Entrances are tracks too: they switch an object on at its start and rebuild its
 * behaviours by replaying them from their beginning.
 */
#include "platform/animation/timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/clocked.h"

namespace harvelle {
namespace {

void Replay(const std::vector<ClockedBehaviour*>& behaviours, double seconds) {
    // In steps, because one behaviour may watch another. Steps grow for very long times to bound the cost.
    constexpr double FINEST_STEP = 1.0 / 30, MOST_STEPS = 1000;
    // Up to about 33 seconds the steps are a thirtieth; at 100 seconds they are 0.1.
    const double step = std::max(FINEST_STEP, seconds / MOST_STEPS);
    const auto forRunning = [&](const auto& operation) {
        for (ClockedBehaviour* behaviour : behaviours) {
            if (behaviour->IsRunning()) operation(*behaviour);
        }
    };
    forRunning([](ClockedBehaviour& behaviour) { behaviour.Restart(); });
    for (double left = seconds; left > 0; left -= step) {
        // The last step is cut to what is left, so the steps add up to `seconds`.
        forRunning([=](ClockedBehaviour& behaviour) { behaviour.Advance(static_cast<float>(std::min(left, step))); });
    }
    forRunning([](ClockedBehaviour& behaviour) { behaviour.Show(); });
}

}  // namespace

void Timeline::AddEntrance(Node& object, double start) {
    const auto behaviours = object.GetAllBelow<ClockedBehaviour>();
    for (ClockedBehaviour* behaviour : behaviours) behaviour->SetDriven();
    object.SetActive(false);
    AddTrack([entering = Ref(object), behaviours, start](double time) {
        if (!entering) return;
        entering->SetActive(time >= start);
        if (time >= start) Replay(behaviours, time - start);
    });
}

void Timeline::Play() {
    if (mEnding == Ending::Stop && mTime >= mDuration) SetTime(0);
    Resume();
}

void Timeline::SetTime(double time) {
    mTime = std::isfinite(time) ? std::max(time, 0.0) : 0;
    // Makes the next Update skip its DeltaTime, or it would move past this moment before showing
    // it.
    mTimeIsNew = true;
    if (IsRunning()) Show();
}

void Timeline::OnEnable() {
    mTime = 0;
    mTimeIsNew = true;
    Resume();
}

void Timeline::Update() {
    const bool playing = mState == State::Playing;
    // The exchange stands first so that the flag is cleared while paused too.
    if (!std::exchange(mTimeIsNew, false) && playing) mTime += DeltaTime();
    const bool stops = playing && mEnding == Ending::Stop && mTime >= mDuration;
    if (stops) {
        mTime = mDuration;
        Pause();
    }
    // Also while paused: what the tracks pose may have been changed.
    Show();
    // Raised last, when the final pose is shown and the state is Paused, so a listener may call
    // Play again.
    if (stops) Stopped(*this);
}

void Timeline::Show() const {
    for (const Track& track : mTracks) track(mTime);
}

}  // namespace harvelle
