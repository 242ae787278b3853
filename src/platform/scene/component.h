#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/tracked.h"

namespace harvelle {

class Node;

/// Something that a scene object carries. Made by `Node::Add`, which passes the object as the first argument.
class Component : public Tracked {
public:
    explicit Component(Node& node) : mNode(node) {}

    Node& GetNode() const { return mNode; }

    /// The component's own switch.
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active.
    bool IsRunning() const { return mRunning; }

protected:
    /// Once, inside the call that first activates the object.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Also when the object is destroyed while the component runs, but not when the whole stage is torn down.
    virtual void OnDisable() {}

private:
    friend class Node;
    friend class Behaviour;

    /// Runs the hooks that are due after the object's or the component's switch has changed.
    void Refresh();
    virtual void OnRunningChanged() {}

    Node& mNode;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
};

/// The parts of a frame, in order.
enum class Phase {
    Step,       ///< the app's own logic
    Animation,  ///< timelines and animators
    Pose,       ///< what follows from animated values
    Layout,
    Camera,
    Interface,
    COUNT
};

/// A component that is stepped once in every frame in which it runs, also in the frame that switches it on.
class Behaviour : public Component {
public:
    explicit Behaviour(Node& node, Phase phase = Phase::Step) : Component(node), mPhase(phase) {}

protected:
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}

    /// The seconds that this frame lasts.
    float DeltaTime() const;

private:
    friend class Stage;

    void OnRunningChanged() final;

    Phase mPhase;
    bool mStarted = false;
    bool mScheduled = false;
    std::int64_t mSteppedFrame = -1;
};

/// Runs a step in every frame in which it runs, for an owner that is no behaviour itself.
class EveryFrame final : public Behaviour {
public:
    EveryFrame(Node& node, std::function<void()> step) : Behaviour(node), mStep(std::move(step)) {}

private:
    void Update() override { mStep(); }

    std::function<void()> mStep;
};

}  // namespace harvelle
