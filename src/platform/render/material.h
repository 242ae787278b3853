#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/render/color.h"

namespace harvelle {

class Texture2D;

/// How a sprite is coloured. A plain value: a copy is a new material.
class Material {
public:
    enum class Shader {
        Plain,       ///< multiplies the sprite by its renderer's colour
        MaskedTint,  ///< multiplies each mask channel's area by its colour; takes only the renderer's alpha
    };

    static constexpr std::array<std::string_view, 3> TINT_PROPERTIES{"_TintColorRed", "_TintColorGreen",
                                                                     "_TintColorBlue"};
    static constexpr std::string_view MASK_PROPERTY = "_MaskTex";

    explicit Material(Shader shader = Shader::Plain) : mShader(shader) {}

    /// A property that does not exist is ignored.
    void SetColor(std::string_view property, Color color);
    void SetTexture(std::string_view property, std::shared_ptr<const Texture2D> texture);

    Shader GetShader() const { return mShader; }
    const std::array<Color, 3>& Tints() const { return mTints; }
    const std::shared_ptr<const Texture2D>& Mask() const { return mMask; }

private:
    Shader mShader;
    std::array<Color, 3> mTints{Color::White(), Color::White(), Color::White()};
    std::shared_ptr<const Texture2D> mMask;
};

}  // namespace harvelle
