#pragma once

#include <memory>

#include "platform/render/picture.h"
#include "platform/render/renderer.h"

namespace harvelle {

class WorldLabel;

/// The soft shadow under plates and bubbles, and how far it drops.
inline constexpr Color SLOT_SHADOW = Color::Hex(0x2E2440, 0.14f);
inline constexpr Vec2 SLOT_SHADOW_DROP{0, -3};

/// A rounded plate with a shadow that fits itself around the text of the label on its object.
class Plate final : public Renderer {
public:
    Plate(Node& node, const WorldLabel& label, Color color, Vec2 padding, float radius);

    Rect Outline() const;
    void Draw(DrawList& list, const Affine& toPixels, float opacity) override;

private:
    void DrawShape(DrawList& list, const Affine& toPixels, const Rect& outline, Color color) const;

    const WorldLabel& mLabel;
    std::shared_ptr<const Sprite> mDisc;
    Color mColor;
    Vec2 mPadding;
    float mRadius;
};

}  // namespace harvelle
