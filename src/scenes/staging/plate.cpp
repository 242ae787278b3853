/*
 * Draws a rounded plate and its shadow behind a label, from one disc sprite cut into nine pieces.
 * Outline measures the text anew each time, so the plate follows any change of it, and DrawShape
 * fits the pieces to that rectangle.
 */
#include "scenes/staging/plate.h"

#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "platform/text/world_label.h"

namespace harvelle {

Plate::Plate(Node& node, const WorldLabel& label, Color color, Vec2 padding, float radius)
    : Renderer(node),
      mLabel(label),
      mDisc(Services::Get<Resources>().LoadSprite("SpeechBubble/disc")),
      mColor(color),
      mPadding(padding),
      mRadius(radius) {}

Rect Plate::Outline() const {
    const Rect text = mLabel.Block().Extent();
    const Vec2 size = text.Size() + 2.f * mPadding;
    // The least width is 1.4 times the two corner radii that DrawShape will use, so that its core
    // never turns inside out. At height 60 and radius 28 it is 78.4.
    return Rect::Around(text.Centre(), {std::max(size.x, 1.4f * std::min(size.y, 2 * mRadius)), size.y});
}

void Plate::Draw(DrawList& list, const Affine& toPixels, float opacity) {
    if (!mDisc || mLabel.Text().empty()) return;
    const Rect outline = Outline();
    DrawShape(list, toPixels, outline.Moved(SLOT_SHADOW_DROP), SLOT_SHADOW.Faded(opacity));
    DrawShape(list, toPixels, outline, mColor.Faded(opacity));
}

// The disc's quarters are the corners, and its middle lines are stretched between them.
void Plate::DrawShape(DrawList& list, const Affine& toPixels, const Rect& outline, Color color) const {
    // A plate lower than two radii gets half its height as radius and becomes a pill.
    const float radius = std::min(mRadius, outline.Height() / 2);
    const float scale = radius / mDisc->Bounds().max.x;
    const auto [texture, rect] = mDisc->At(toPixels.MaxScale() * scale);
    const Rect core = outline.Grown(-radius);
    const std::array<Vec2, 4> lines{core.min + rect.min * scale, core.min, core.max, core.max + rect.max * scale};
    // The disc's centre within the picture: a rect from -10 to 10 both ways gives (0.5, 0.5).
    // Listing it twice below stretches a single line of the picture across the middle pieces.
    const Vec2 middle = Vec2(-rect.min.x, rect.max.y) / rect.Size();
    const std::array<Vec2, 4> uvs{Vec2(0, 1), middle, middle, Vec2(1, 0)};
    for (const size_t row : {0, 1, 2}) {
        for (const size_t column : {0, 1, 2}) {
            list.AddQuad({.texture = texture}, toPixels,
                         {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}}, color,
                         {{uvs[column].x, uvs[row + 1].y}, {uvs[column + 1].x, uvs[row].y}});
        }
    }
}

}  // namespace harvelle
