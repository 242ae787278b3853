#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace harvelle {

/// Runs its action in the first frame in which its object reaches onto the screen, before that frame is drawn.
/// A long list then pays only for the portraits that the user scrolls to.
class OnceInView final : public Behaviour {
public:
    OnceInView(Node& node, std::function<void()> action) : Behaviour(node, Phase::Camera), mAction(std::move(action)) {}

    /// Runs the action now, unless it has run.
    void Run();

private:
    void Update() override;

    std::function<void()> mAction;
};

}  // namespace harvelle
