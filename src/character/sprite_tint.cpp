/*
 * Colours a sprite renderer either through a mask texture, with one colour for each tint property
 * of the material, or with a single colour on the plain material. The sprite's own file name leads
 * to its mask.
 */
#include "character/sprite_tint.h"

#include "foundation/resources/resource_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/log.h"

namespace harvelle {

using enum SpriteTintParams::ETintType;

SpriteTintParams::SpriteTintParams(ETintType tintType, int colorsCnt) : TintType(tintType) {
    if (tintType == SHADER_TINT && colorsCnt == 0) Log::Debug("Incorrect colors count for SHADER_TINT");
    // NO_TINT leaves the count at 0. A sprite tint has 1 whatever was passed, and a masked tint
    // turns 0 into 1.
    if (tintType == SPRITE_TINT) ColorsCnt = 1;
    if (tintType == SHADER_TINT) ColorsCnt = colorsCnt == 0 ? 1 : colorsCnt;
}

void SetSpriteTint::SetColorByMaskFile(Node& spriteObject, std::string_view shaderMaskFile,
                                       const SpriteTintParams& tintParams, const SpriteShaderTintColors& colors) {
    auto& renderer = spriteObject.Require<SpriteRenderer>();
    auto& resources = ResourceManager::GetInstance();
    if (auto mask = tintParams.TintType == SHADER_TINT ? resources.Load<Texture2D>(shaderMaskFile) : nullptr) {
        // Works on a copy, so that the colours of one sprite do not end up in the loaded material
        // that others use.
        Material material = *resources.Load<Material>(MASKED_MATERIAL);
        // Colours are matched by position, so the order of TINT_PROPERTIES must follow that of the
        // colour channels.
        for (int channel = 0; const std::string_view property : Material::TINT_PROPERTIES) {
            material.SetColor(property, colors[channel++]);
        }
        material.SetTexture(Material::MASK_PROPERTY, std::move(mask));
        renderer.SetMaterial(std::move(material));
    } else {
        renderer.SetMaterial(*resources.Load<Material>(PLAIN_MATERIAL));
        // Only the renderer's alpha survives, so a faded sprite stays faded when it is tinted
        // again.
        renderer.SetColor(
            (tintParams.TintType == NO_TINT ? Color::White() : colors.ColorR).WithAlpha(renderer.GetColor().a));
    }
}

void SetSpriteTint::SetColorBySpriteFile(Node& spriteObject, std::string_view spriteFile,
                                         const SpriteTintParams& tintParams, const SpriteShaderTintColors& colors) {
    SetColorByMaskFile(spriteObject, std::string(spriteFile) + "-mask", tintParams, colors);
}

}  // namespace harvelle
