#include "platform/render/skin.h"

#include <cassert>

namespace harvelle {

Skin::Skin(const Node& root, const Node& object, const std::vector<const Node*>& bones, Binder binder, Vec2 cell)
    : mRoot(&root), mObject(&object), mBinder(std::move(binder)), mCell(cell) {
    assert(bones.size() <= MAX_BONES);
    for (const Node* bone : bones) mBones.push_back({bone, bone->MatrixTo(root).Inverse() * object.MatrixTo(root)});
}

void Skin::BuildMesh(const Rect& bounds) {
    // The grid is the same for every sprite, so that clothes bend exactly as the limb under them does.
    constexpr float RIM = 8;
    const Vec2i first = glm::floor((bounds.min - RIM) / mCell);
    const Vec2i last = glm::ceil((bounds.max + RIM) / mCell);
    mMeshBounds = bounds;
    mPoints.clear();
    mIndices.clear();
    const int columns = last.x - first.x + 1;
    // Top to bottom: where a limb folds over itself, its far end is in front.
    for (int row = last.y; row >= first.y; --row) {
        for (int column = first.x; column <= last.x; ++column) {
            if (row < last.y && column > first.x) {
                const int corner = static_cast<int>(mPoints.size());
                for (const int back : {0, 1, columns + 1, 0, columns + 1, columns}) {
                    mIndices.push_back(static_cast<std::uint16_t>(corner - back));
                }
            }
            const Vec2 position = Vec2(column, row) * mCell;
            mPoints.push_back({position, mBinder(position)});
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
        Vec2 anchor(0), turn(0);
        for (size_t i = 0; i < mBones.size(); ++i) {
            if (binding.weights[i] == 0) continue;
            anchor += binding.weights[i] * (moves[i] * binding.anchor);
            turn += binding.weights[i] * Vec2(moves[i].xAxis);
        }
        turn /= std::max(glm::length(turn), 1e-4f);
        const Vec2 offset = position + binding.shift - binding.anchor;
        const Vec2 uv = Vec2(position.x - textureRect.min.x, textureRect.max.y - position.y) / textureRect.Size();
        vertices.push_back({toPixels * (anchor + turn * offset.x + Vec2(-turn.y, turn.x) * offset.y), uv, packed});
    }
    list.AddTriangles(paint, vertices, mIndices);
}

}  // namespace harvelle
