/*
 * Turns a sprite into one quad, or hands it to a skin to be bent, with pictures chosen for the
 * scale at which it lands on the target. Draw settles colour and textures first; ApplyMask then
 * adds the stencil to the same paint and can still call the drawing off.
 */
#include "platform/render/sprite_renderer.h"

namespace harvelle {

void SpriteRenderer::SetMask(const SpriteMask& mask, SpriteMask::Interaction interaction) {
    mMask = mask;
    mMaskInteraction = interaction;
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toPixels, float opacity) {
    const bool masked = mMaterial.GetShader() == Material::Shader::MaskedTint;
    const Color color = (masked ? Color::White().WithAlpha(mColor.a) : mColor).Faded(opacity);
    const float scale = toPixels.MaxScale();
    if (!mSprite || color.a <= 0 || scale <= 0) return;
    // The resting bounds say nothing about where bones carry the points, so a skinned sprite is
    // not culled by them.
    if (!mSkin && !list.IsVisible(toPixels.Bounds(mSprite->Bounds()))) return;

    const Picture::View view = mSprite->At(scale);
    Paint paint{.texture = view.texture};
    if (masked && mMaterial.Mask()) {
        paint.tintMask = mMaterial.Mask()->At(scale).texture;
        paint.tints = mMaterial.Tints();
    }
    if (!ApplyMask(paint, toPixels)) return;
    if (mSkin) {
        mSkin->Draw(list, paint, toPixels, mSprite->Bounds(), view.rect, color);
    } else {
        list.AddQuad(paint, toPixels, view.rect, color);
    }
}

bool SpriteRenderer::ApplyMask(Paint& paint, const Affine& toPixels) const {
    paint.stencilHides = mMask && mMaskInteraction == SpriteMask::Interaction::ShowOutside;
    // With a mask that is stopped or has no sprite, ShowInside draws nothing and ShowOutside draws
    // the sprite whole.
    if (!mMask || !mMask->IsRunning() || !mMask->GetSprite()) return !mMask || paint.stencilHides;

    const Affine maskToPixels = toPixels * GetNode().WorldMatrix().Inverse() * mMask->GetNode().WorldMatrix();
    const auto [texture, rect] = mMask->GetSprite()->At(maskToPixels.MaxScale());
    // Texture v runs down while y runs up: uv (0, 0) lands on the top left corner and (1, 1) on
    // the bottom right.
    const Affine uvToMask = Affine::From({rect.min.x, rect.max.y}, 0, {rect.Width(), -rect.Height()});
    paint.stencil = texture;
    paint.pixelToStencil = (maskToPixels * uvToMask).Inverse();
    return true;
}

}  // namespace harvelle
