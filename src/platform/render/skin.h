#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/picture.h"
#include "platform/scene/node.h"

namespace harvelle {

/// Bends a sprite with bones, which may turn and move but not scale.
class Skin {
public:
    static constexpr size_t MAX_BONES = 8;

    /// How one point of the sprite follows the bones.
    struct Binding {
        std::array<float, MAX_BONES> weights{};  ///< they add up to 1
        /// The point on the limb's centre line that it belongs to. That one follows the blend of the bones, and
        /// the point keeps its distance from it, so a limb keeps its width in a bend.
        Vec2 anchor{0};
        /// Where the point rests, from where it was drawn.
        Vec2 shift{0};
        /// The share of that distance which loose cloth loses as the bones turn from upright to level.
        float slack = 0;
        /// The bones whose turn measures that, blended like `weights`; none: those of `weights`. Cloth that hangs
        /// below a knee goes slack with the thigh that it falls from, not with the upright shin.
        std::array<float, MAX_BONES> slackWeights{};
        /// How far the point moves up the limb, towards its root or past it, as the bones that measure slack turn
        /// level. A seated skirt gathers on the lap, so that its hem does not hang far below the knees.
        float gather = 0;
        /// The weights and anchor that take over as those bones turn level; no weights: `weights` and `anchor`
        /// stay. A seated skirt follows each thigh more closely than a striding one.
        std::array<float, MAX_BONES> levelWeights{};
        Vec2 levelAnchor{0};
    };

    /// How sprites are cut up and bound. It is the same for every sprite, so that clothes bend exactly as the limb
    /// under them does, and must outlive the skin.
    struct Mesh {
        /// Where to cut, in ascending order; what does not bend needs no cuts.
        std::vector<float> columns, rows;
        std::function<Binding(Vec2 point)> bind;
    };

    /// Binds the sprite of `object` to `bones` as they stand now. All lie under `root`, which owns them.
    Skin(const Node& root, const Node& object, const std::vector<const Node*>& bones, const Mesh& mesh);

    /// Draws one size of a sprite whose ink lies in `bounds`. `toPixels` is the object's.
    void Draw(DrawList& list, const Paint& paint, const Affine& toPixels, const Rect& bounds, const Rect& textureRect,
              Color color);

private:
    struct Bone {
        const Node* node;
        Affine objectToBone;
    };
    struct Point {
        Vec2 position;
        Binding binding;
    };

    void BuildMesh(const Rect& bounds);

    const Node* mRoot;
    const Node* mObject;
    std::vector<Bone> mBones;
    const Mesh* mMesh;
    Rect mMeshBounds;
    std::vector<Point> mPoints;
    std::vector<std::uint16_t> mIndices;
};

}  // namespace harvelle
