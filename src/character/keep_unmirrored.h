#pragma once

#include "platform/scene/node.h"

namespace harvelle {

/// Flips its object back whenever a root object is mirrored, so that lettering on a figure stays readable.
class KeepUnmirrored final : public Behaviour {
public:
    KeepUnmirrored(Node& node, Node& rootObject) : Behaviour(node, Phase::Pose), m_RootObject(rootObject) {}

private:
    void Update() override {
        if (!m_RootObject || (m_RootObject->Scale().x < 0) == mFlipped) return;
        mFlipped = !mFlipped;
        GetNode().SetScale(GetNode().Scale() * Vec2(-1, 1));
    }

    Ref<Node> m_RootObject;
    bool mFlipped = false;
};

}  // namespace harvelle
