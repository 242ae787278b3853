/*
 * Runs a table of named states, one of which at a time poses the object. Setting a trigger only
 * records it; the next step jumps to the newest, adds the elapsed time and follows `next` links.
 * Posing is a separate call that reads what the step left.
 */
#include "platform/animation/animator.h"

#include <algorithm>

namespace harvelle {

Animator::Animator(Node& node, States states)
    : ClockedBehaviour(node), mStates(std::move(states)), mCurrent(&mStates->at(0)) {}

void Animator::Play(std::string_view state) {
    if (const AnimatorState* found = FindState(state)) {
        mCurrent = found;
        mTime = 0;
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    // Removing an earlier entry first puts a repeated trigger at the back, where it wins.
    ResetTrigger(trigger);
    if (const AnimatorState* state = FindState(trigger)) mTriggered.push_back(state);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(mTriggered, FindState(trigger));
}

void Animator::Restart() {
    Play(mStates->front().name);
}

void Animator::Advance(float seconds) {
    // A trigger for the current state does not restart it.
    if (!mTriggered.empty() && mTriggered.back() != mCurrent) Play(mTriggered.back()->name);
    mTriggered.clear();
    mTime += seconds;
    // Bounded, because states of no duration may form a ring.
    for (size_t hops = 0; hops < mStates->size() && mTime >= mCurrent->duration; ++hops) {
        const AnimatorState* next = mCurrent->next.empty() ? nullptr : FindState(mCurrent->next);
        if (!next) break;
        // What the state leaves behind stays for as long as the next one does not pose it.
        if (mCurrent->show) mCurrent->show(GetNode(), 1);
        // The surplus carries over: 0.7 s in a state of 0.5 s starts the next at 0.2 s.
        mTime -= mCurrent->duration;
        mCurrent = next;
    }
}

void Animator::Show() {
    // A duration of 0 gives progress 1 without a division.
    if (mCurrent->show) mCurrent->show(GetNode(), mTime < mCurrent->duration ? mTime / mCurrent->duration : 1);
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(*mStates, name, &AnimatorState::name);
    return found == mStates->end() ? nullptr : &*found;
}

}  // namespace harvelle
