#pragma once

#include <string_view>

#include "foundation/records/tint_set.h"

namespace harvelle {

class Node;

/// How one sprite is coloured by a tint set.
struct SpriteTintParams {
    enum class ETintType { NO_TINT, SPRITE_TINT, SHADER_TINT };

    /// `colorsCnt` matters only for a masked tint; the other kinds have their own count.
    SpriteTintParams(ETintType tintType, int colorsCnt);

    ETintType TintType;
    /// How many of the tint set's colours show, counted from the first. Drawing does not read it.
    int ColorsCnt = 0;
};

/// Tints the sprite renderer of an object.
namespace SetSpriteTint {

inline constexpr std::string_view PLAIN_MATERIAL = "Materials/DefaultSpriteMaterial";
inline constexpr std::string_view MASKED_MATERIAL = "Materials/MaskedColorTintMaterial";

/// A masked tint whose mask is missing falls back to the first colour alone.
void SetColorByMaskFile(Node& spriteObject, std::string_view shaderMaskFile, const SpriteTintParams& tintParams,
                        const SpriteShaderTintColors& colors);
void SetColorBySpriteFile(Node& spriteObject, std::string_view spriteFile, const SpriteTintParams& tintParams,
                          const SpriteShaderTintColors& colors);

}  // namespace SetSpriteTint
}  // namespace harvelle
