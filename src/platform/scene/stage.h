#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace harvelle {

/// The scene tree and its frame loop.
class Stage {
public:
    using Routine = std::function<void()>;

    explicit Stage(Clock& clock);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// The nameless parent of the top-level objects.
    Node& Root() const { return *mRoot; }
    Clock& GetClock() const { return mClock; }

    /// Moves the clock on and runs one frame: start hooks, the phases in order (routines resume after
    /// `Phase::Step`), end-of-frame routines, and the freeing of destroyed objects.
    void RunFrame(double seconds);

    /// Resumes after the steps of the next frame, unless `owner` has ended by then.
    void OnNextFrame(const Tracked& owner, Routine routine);
    /// Resumes once this frame has been drawn, unless `owner` has ended by then.
    void AtEndOfFrame(const Tracked& owner, Routine routine);

private:
    friend class Node;
    friend class Behaviour;

    struct Waiting {
        LifeWatch owner;
        Routine routine;
    };

    void Schedule(Behaviour& behaviour);
    void Bury(std::unique_ptr<Node> node);
    void StartNewcomers();
    void RunPhasesThrough(Phase last);
    void RunPhase(Phase phase);
    static void Resume(const std::vector<Waiting>& routines);
    void FreeDestroyed();

    Clock& mClock;
    // Behaviours are owned by their objects; those that stopped running leave these lists before objects are freed.
    std::array<std::vector<Behaviour*>, static_cast<size_t>(Phase::COUNT)> mScheduled;
    std::vector<Behaviour*> mNewcomers;
    std::array<bool, static_cast<size_t>(Phase::COUNT)> mPhaseDue{};
    std::vector<Waiting> mNextFrame;
    std::vector<Waiting> mEndOfFrame;
    std::vector<std::unique_ptr<Node>> mDestroyed;
    std::unique_ptr<Node> mRoot;
};

}  // namespace harvelle
