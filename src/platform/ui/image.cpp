/*
 * Draws the graphics of the interface: rounded shapes, arcs, sprites and textures. Each Draw takes
 * its rectangle and its matrix to pixels from the canvas state, fades its colours by the opacity
 * handed down there, and adds to the state's draw list. Nothing is kept between draws, so a
 * changed setting shows with the next one.
 */
#include "platform/ui/image.h"

#include <algorithm>

namespace harvelle {

void Image::Draw(const UiCanvasState& state) {
    ShapePainter painter(state.list, state.toPixels);
    const Color color = ShownColor().Faded(state.opacity);
    if (mShadow.color.a > 0) {
        // An opaque fill hides the shadow's middle if the offset is small against the blur: for a
        // blur of 20, up to 12 units.
        const bool covered = ShownColor().a >= 1 && glm::length(mShadow.offset) <= 0.6f * mShadow.blur;
        painter.Shadow(state.rect.Moved(mShadow.offset), mCorners, mShadow.blur, mShadow.color.Faded(state.opacity),
                       covered);
    }
    painter.Fill(state.rect, mCorners, color);
    painter.Outline(state.rect, mCorners, mOutline.width, mOutline.color.Faded(state.opacity), mOutline.dash);
}

void ArcImage::Draw(const UiCanvasState& state) {
    if (!state.list.IsVisible(state.toPixels.Bounds(state.rect))) return;
    const float radius = std::min(state.rect.Width(), state.rect.Height()) / 2;
    ShapePainter(state.list, state.toPixels)
        .Arc(state.rect.Centre(), radius, mWidth, mFrom, mTo, ShownColor().Faded(state.opacity));
}

void SpriteImage::Draw(const UiCanvasState& state) {
    if (!mSprite || state.rect.IsEmpty()) return;
    const Rect view = mView.IsEmpty() ? mSprite->Bounds() : mView;
    // The smaller ratio lets the whole view fit: a 24 x 24 view in a 200 x 96 rectangle is scaled
    // by 4, not 8.33. The matrix below then puts the view's centre on the rectangle's.
    const float scale = std::min(state.rect.Width() / view.Width(), state.rect.Height() / view.Height());
    const Affine toPixels = state.toPixels * Affine::From(state.rect.Centre() - view.Centre() * scale, 0, Vec2(scale));
    if (!state.list.IsVisible(toPixels.Bounds(mSprite->Bounds()))) return;
    // Icons are small and stand still, so they are worth a little more than their own size.
    const auto [texture, rect] = mSprite->At(toPixels.MaxScale() * 1.3f);
    state.list.AddQuad({.texture = texture}, toPixels, rect, ShownColor().Faded(state.opacity));
}

void TextureImage::Draw(const UiCanvasState& state) {
    if (!mTexture || state.rect.IsEmpty()) return;
    Rect uv = mUv;
    if (mScaling == Scaling::Cover) {
        // Shrinks the shown part along the axis with less room: a square texture in a 200 x 100
        // rectangle has room 2 and 1, so its full width and the middle half of its height are
        // shown.
        const Vec2 room = state.rect.Size() / (uv.Size() * Vec2(mTexture->Size()));
        uv = Rect::Around(uv.Centre(), uv.Size() * room / std::max(room.x, room.y));
    }
    // A texture that was drawn for this very size stays sharp only on whole pixels.
    Rect rect = state.rect;
    const Rect pixels = state.toPixels.Bounds(rect);
    if (const Vec2 size(mTexture->Size()); glm::round(pixels.Size()) == size) {
        // Moves the corner to a whole pixel, such as 10.4 to 10, and takes the rectangle back to
        // canvas units, which the painter expects.
        const Vec2 corner = glm::round(pixels.min);
        rect = state.toPixels.Inverse().Bounds({corner, corner + size});
    }
    ShapePainter(state.list, state.toPixels).Fill(rect, mCorners, ShownColor().Faded(state.opacity), mTexture, uv);
}

}  // namespace harvelle
