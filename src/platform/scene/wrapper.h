#pragma once

#include "platform/scene/node.h"

namespace harvelle {

/// Base of a plain class that wraps one instance of a template: a dialog, a card, a list item.
/// Make it with `Spawn`, and hold it by a `Ref` unless you are the one who deletes it.
class Wrapper : public Tracked {
public:
    Node& GetNode() const { return mNode; }
    /// Destroys the object. The wrapper is silent from then on, and freed with it at the end of the frame.
    void Delete() { mNode.Destroy(); }

protected:
    explicit Wrapper(Node& object) : mNode(object) {}
    Wrapper(const Template& source, Node& parent) : mNode(parent.Instantiate(source)) {}

private:
    Node& mNode;
};

/// Constructs a wrapper and hands it to its own object, so that it lives exactly as long.
template <std::derived_from<Wrapper> T, class... Args>
T& Spawn(Args&&... args) {
    auto wrapper = std::make_unique<T>(std::forward<Args>(args)...);
    T& spawned = *wrapper;
    spawned.GetNode().Keep(std::move(wrapper));
    return spawned;
}

}  // namespace harvelle
