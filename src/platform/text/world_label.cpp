#include "platform/text/world_label.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"

namespace harvelle {

WorldLabel::WorldLabel(Node& node, const TextStyle& style, Vec2 size) : Renderer(node) {
    mBlock.SetStyle(style);
    mBlock.SetBox(Rect::Around({0, 0}, size));
}

void WorldLabel::Draw(DrawList& list, const Affine& toPixels, float opacity) {
    // Glyphs are rasterised in steps of two and a little too large: a text that grows or drifts is then
    // neither rasterised every frame nor snapped to pixels.
    constexpr float SURPLUS = 1.25f;
    const float scale = std::max(toPixels.MaxScale(), 0.25f);
    const float rasterScale = std::exp2(std::ceil(std::log2(scale / 1.2f))) * SURPLUS;

    TextBlock::CharMatrix charMatrix;
    if (auto* curved = GetNode().Get<CurvedText>(); curved && curved->IsCurving()) {
        charMatrix = [curved](Vec2 midBaseline, int index) { return curved->ComputeCharMatrix(midBaseline, index); };
    }
    mBlock.Draw(list, toPixels, rasterScale, opacity, charMatrix);
}

}  // namespace harvelle
