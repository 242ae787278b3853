#pragma once

#include <array>
#include <vector>

#include "platform/scene/node.h"

namespace harvelle {

class SpriteRenderer;
class SpriteMask;
class SpriteSwitch;

/// The character template: a skeleton with an object at every path of the rig structure, at rest and facing right.
/// It stands on its origin, 1200 units tall; `figure.h` has its measurements. Mirror it by a negative x scale.
Template CharacterTemplate(std::string name = "CharacterContainer");

/// On the root of a character: builds its objects, and knows those that move. They all belong to the root.
class CharacterRig final : public Component {
public:
    /// The parts of the body that can be sorted apart from the rest.
    /// The mouth goes with the head unless it is given a depth of its own, so that lips can show over another's hair.
    enum class Group { Trunk, Head, NearArm, FarArm, Legs, Mouth, COUNT };

    struct Piece {
        SpriteRenderer* renderer;
        Group group;
        int order;  ///< from 0 to 99
    };

    struct Limb {
        Node* upper;
        Node* lower;
        Node* endJoint;
        Node* end;  ///< the hand or the foot
    };

    /// The near one is first in each pair.
    struct Objects {
        std::array<Node*, 4> spine;
        Node* head;
        Node* longHair;
        std::array<Limb, 2> arms, legs;
        std::array<std::array<SpriteRenderer*, 2>, 2> hands;  ///< each with its glove
        std::array<Node*, 2> brows, cheeks;
        std::array<SpriteSwitch*, 2> eyes;
        SpriteSwitch* mouth;
        std::vector<Piece> pieces;
    };

    explicit CharacterRig(Node& root);

    const Objects& GetObjects() const { return mObjects; }

private:
    Objects mObjects{};
};

}  // namespace harvelle
