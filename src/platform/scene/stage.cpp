/*
 * Runs the scene frame by frame. Schedule files a behaviour under its phase and marks that phase
 * due; RunFrame then works through the due phases, resumes waiting routines between and after
 * them, and frees destroyed nodes last. Hooks and routines may add to the lists while these are
 * being walked, so the loops either swap a list out first or go through it by index.
 */
#include "platform/scene/stage.h"

#include <utility>

namespace harvelle {

Stage::Stage(Clock& clock) : mClock(clock), mRoot(std::make_unique<Node>(Node::Key(), *this, nullptr, "")) {}

Stage::~Stage() {
    // Destructors that reach for other objects then find them ended, not half freed.
    mRoot->EndLives();
}

void Stage::RunFrame(double seconds) {
    mClock.BeginFrame(seconds);
    // Taken before any step runs, so a routine that asks for the next frame during this one waits
    // in a fresh list instead of resuming at once.
    const auto resuming = std::exchange(mNextFrame, {});
    mPhaseDue.fill(true);
    RunPhasesThrough(Phase::Step);
    Resume(resuming);
    RunPhasesThrough(Phase::Interface);
    Resume(std::exchange(mEndOfFrame, {}));
    FreeDestroyed();
}

void Stage::OnNextFrame(const Tracked& owner, Routine routine) {
    mNextFrame.push_back({owner.Watch(), std::move(routine)});
}

void Stage::AtEndOfFrame(const Tracked& owner, Routine routine) {
    mEndOfFrame.push_back({owner.Watch(), std::move(routine)});
}

void Stage::Schedule(Behaviour& behaviour) {
    const auto phase = static_cast<size_t>(behaviour.mPhase);
    mPhaseDue[phase] = true;
    // A behaviour scheduled twice before its start is listed twice here; the exchange of mStarted
    // in StartNewcomers still starts it once.
    if (!behaviour.mStarted) mNewcomers.push_back(&behaviour);
    if (!std::exchange(behaviour.mScheduled, true)) mScheduled[phase].push_back(&behaviour);
}

void Stage::Bury(std::unique_ptr<Node> node) {
    mDestroyed.push_back(std::move(node));
}

void Stage::StartNewcomers() {
    while (!mNewcomers.empty()) {
        for (Behaviour* behaviour : std::exchange(mNewcomers, {})) {
            if (behaviour->IsRunning() && !std::exchange(behaviour->mStarted, true)) behaviour->Start();
        }
    }
}

void Stage::RunPhasesThrough(Phase last) {
    // A later phase may switch on a behaviour of an earlier one, which then catches up first.
    for (size_t phase = 0; phase <= static_cast<size_t>(last);) {
        if (std::exchange(mPhaseDue[phase], false)) {
            RunPhase(static_cast<Phase>(phase));
            // Back to the first phase: if a step in phase 1 marks phase 0 due, phase 0 runs again
            // before phase 2. RunPhase skips behaviours already stepped in this frame, so the
            // repeat reaches only latecomers.
            phase = 0;
        } else {
            ++phase;
        }
    }
}

void Stage::RunPhase(Phase phase) {
    StartNewcomers();
    const auto& behaviours = mScheduled[static_cast<size_t>(phase)];
    // NOLINTNEXTLINE(modernize-loop-convert): steps append to the list.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour& behaviour = *behaviours[i];
        if (!behaviour.IsRunning() || behaviour.mSteppedFrame == mClock.Frame()) continue;
        behaviour.mSteppedFrame = mClock.Frame();
        behaviour.Update();
        // Behaviours added by that step are started before the next one updates.
        StartNewcomers();
    }
}

void Stage::Resume(const std::vector<Waiting>& routines) {
    for (const Waiting& waiting : routines) {
        // Tested right before each call, since an earlier routine in the list may have ended this
        // owner.
        if (waiting.owner) waiting.routine();
    }
}

void Stage::FreeDestroyed() {
    do {
        std::erase_if(mNewcomers, [](const Behaviour* behaviour) { return !behaviour->IsRunning(); });
        for (auto& behaviours : mScheduled) {
            std::erase_if(behaviours, [](Behaviour* behaviour) {
                // Clearing the flag lets Schedule list the behaviour again if it is switched back
                // on later.
                behaviour->mScheduled = behaviour->IsRunning();
                return !behaviour->mScheduled;
            });
        }
        // Freeing a wrapper may destroy further objects.
        std::exchange(mDestroyed, {});
    } while (!mDestroyed.empty());
}

}  // namespace harvelle
