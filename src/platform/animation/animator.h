#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clocked.h"

namespace harvelle {

/// One state of an animator.
struct AnimatorState {
    std::string name;
    std::string tag;
    /// The seconds that `show` takes from 0 to 1. The state then stays at its end, unless it has a `next`.
    float duration = 0;
    std::string next;
    /// Poses the animator's object; may be empty.
    std::function<void(Node& object, float progress)> show;
};

/// A state machine that poses its object. Setting a trigger leads, from any state, to the state of the same name.
class Animator final : public ClockedBehaviour {
public:
    /// Shared by all animators of one kind. The first state is the one it starts in.
    using States = std::shared_ptr<const std::vector<AnimatorState>>;

    Animator(Node& node, States states);

    /// Starts a state from its beginning; an unknown name is ignored.
    void Play(std::string_view state);
    /// Takes effect at the next step. Of several that are set, the last wins.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    const AnimatorState& CurrentState() const { return *mCurrent; }
    bool HasTag(std::string_view tag) const { return mCurrent->tag == tag; }

    void Restart() override;
    void Advance(float seconds) override;
    void Show() override;

private:
    const AnimatorState* FindState(std::string_view name) const;

    States mStates;
    const AnimatorState* mCurrent;  // these point into mStates
    std::vector<const AnimatorState*> mTriggered;
    float mTime = 0;
};

}  // namespace harvelle
