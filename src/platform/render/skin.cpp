/*
 * Bends a sprite over a set of bones. The constructor records how the object lies relative to each
 * bone; `Draw` then moves a grid of points by what has changed since, and adds the triangles to
 * the draw list. The grid is rebuilt only when the sprite's bounds change. Nodes and mesh are kept
 * by address, so they must outlive the skin's use.
 */
#include "platform/render/skin.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace harvelle {
namespace {

/// The cuts through a sprite's extent, and one beyond each of its soft edges.
std::vector<float> CutsBetween(const std::vector<float>& cuts, float from, float to) {
    constexpr float RIM = 8;
    std::vector<float> kept{from - RIM};
    // Strict comparisons keep a cut from doubling an end, which would make empty cells. An extent
    // of 0 to 100 keeps the cuts between -8 and 108.
    std::ranges::copy_if(cuts, std::back_inserter(kept), [=](float cut) { return cut > from - RIM && cut < to + RIM; });
    kept.push_back(to + RIM);
    return kept;
}

}  // namespace

Skin::Skin(const Node& root, const Node& object, const std::vector<const Node*>& bones, const Mesh& mesh)
    : mRoot(&root), mObject(&object), mMesh(&mesh) {
    assert(bones.size() <= MAX_BONES);
    // In `Draw` this cancels against the current matrices, so a bone that has not moved relative
    // to the object gives the identity.
    for (const Node* bone : bones) mBones.push_back({bone, bone->MatrixTo(root).Inverse() * object.MatrixTo(root)});
}

void Skin::BuildMesh(const Rect& bounds) {
    const auto columns = CutsBetween(mMesh->columns, bounds.min.x, bounds.max.x);
    const auto rows = CutsBetween(mMesh->rows, bounds.min.y, bounds.max.y);
    const size_t width = columns.size();
    mMeshBounds = bounds;
    mPoints.clear();
    mIndices.clear();
    // Top to bottom: where a limb folds over itself, its far end is in front.
    for (auto y = rows.rbegin(); y != rows.rend(); ++y) {
        for (const float x : columns) {
            const size_t corner = mPoints.size();
            mPoints.push_back({{x, *y}, mMesh->bind({x, *y})});
            // The first row and column have no cell above and to the left. With a width of 4,
            // point 5 closes its cell with triangles 5, 4, 0 and 5, 0, 1.
            if (corner < width || corner % width == 0) continue;
            for (const size_t index :
                 {corner, corner - 1, corner - width - 1, corner, corner - width - 1, corner - width}) {
                mIndices.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }
}

void Skin::Draw(DrawList& list, const Paint& paint, const Affine& toPixels, const Rect& bounds, const Rect& textureRect,
                Color color) {
    if (bounds != mMeshBounds) BuildMesh(bounds);
    const Affine rootToObject = mObject->MatrixTo(*mRoot).Inverse();
    std::array<Affine, MAX_BONES> moves;
    for (size_t i = 0; i < mBones.size(); ++i) {
        moves[i] = rootToObject * mBones[i].node->MatrixTo(*mRoot) * mBones[i].objectToBone;
    }

    std::vector<Vertex> vertices;
    vertices.reserve(mPoints.size());
    const Color32 packed = color.Premultiplied();
    for (const auto& [position, binding] : mPoints) {
        Vec2 level(0);
        for (size_t i = 0; i < mBones.size(); ++i) level += binding.slackWeights[i] * Vec2(moves[i].xAxis);
        // The sine of the weighted bones' angle to the horizontal: 0 when level, 0.5 at 30
        // degrees, 1 when upright. A zero vector cannot be normalised.
        const float levelled = level == Vec2(0) ? 0 : std::abs(glm::normalize(level).y);
        // Without level weights there is nothing to blend towards, and blending to zeros would
        // lose the point's hold on its bones.
        const float shifted = binding.levelWeights == std::array<float, MAX_BONES>{} ? 0 : levelled;
        const Vec2 bound = glm::mix(binding.anchor, binding.levelAnchor, shifted);
        Vec2 anchor(0), turn(0);
        for (size_t i = 0; i < mBones.size(); ++i) {
            const float weight = std::lerp(binding.weights[i], binding.levelWeights[i], shifted);
            if (weight == 0) continue;
            anchor += weight * (moves[i] * bound);
            turn += weight * Vec2(moves[i].xAxis);
        }
        // Blended axes get shorter as bones diverge; back at unit length they turn the offset
        // without thinning the limb. The floor covers axes that cancel out.
        turn /= std::max(glm::length(turn), 1e-4f);
        const float slack = level == Vec2(0) ? std::abs(turn.y) : levelled;
        // A binding slack of 0.2 at half slack shortens the offset to 0.9 of its length.
        const Vec2 offset =
            (position + binding.shift - bound) * (1 - binding.slack * slack) + Vec2(0, binding.gather * slack);
        // Units run upwards but texture rows downwards, so the top edge gets 0.
        const Vec2 uv = Vec2(position.x - textureRect.min.x, textureRect.max.y - position.y) / textureRect.Size();
        vertices.push_back({toPixels * (anchor + turn * offset.x + Vec2(-turn.y, turn.x) * offset.y), uv, packed});
    }
    list.AddTriangles(paint, vertices, mIndices);
}

}  // namespace harvelle
