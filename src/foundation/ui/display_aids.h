#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace harvelle {

/// Keeps its object's size while another object is scaled. A flattened axis is left as it is.
class AutoScaleFix final : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Node> ReferenceDeScale;

private:
    void Update() override;
};

/// Turns its object.
class LoadingAnimation final : public Behaviour {
public:
    explicit LoadingAnimation(Node& node, float speed = 10) : Behaviour(node), RotationSpeed(speed) {}

    /// Degrees a second, anticlockwise.
    float RotationSpeed;

private:
    void Update() override;
};

/// Keeps its object, which is anchored at the top left of `screenImage`, under the pointer and above its siblings.
/// A press grows the ring `buttonClickImage`.
class PointerIndicator final : public Behaviour {
public:
    /// Both must live as long as this object.
    PointerIndicator(Node& node, Node& buttonClickImage, Node& screenImage)
        : Behaviour(node), mButtonClickImage(buttonClickImage), mScreenImage(screenImage) {}

private:
    void Start() override { mButtonClickImage.SetActive(false); }
    void Update() override;

    Node& mButtonClickImage;
    Node& mScreenImage;
    std::optional<double> mClickTime;  // while a ring runs
};

}  // namespace harvelle
