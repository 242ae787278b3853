#pragma once

#include <memory>

#include "foundation/json/fields.h"
#include "platform/render/color.h"

namespace harvelle {

/// The three colours that the channels of a sprite's tint mask are painted with.
struct SpriteShaderTintColors {
    static constexpr int CHANNEL_COUNT = 3;

    Color ColorR, ColorG, ColorB;

    HARVELLE_JSON_FIELDS(ColorR, ColorG, ColorB)

    static constexpr SpriteShaderTintColors White() { return {Color::White(), Color::White(), Color::White()}; }

    /// A channel that does not exist reads as the first and cannot be set.
    const Color& operator[](int channel) const { return channel == 1 ? ColorG : channel == 2 ? ColorB : ColorR; }
    void Set(int channel, const Color& color) {
        if (channel == 0) ColorR = color;
        if (channel == 1) ColorG = color;
        if (channel == 2) ColorB = color;
    }

    bool operator==(const SpriteShaderTintColors&) const = default;
};

/// Avatars, presets and drawn parts share their tint sets; null stands for none.
using TintSet = std::shared_ptr<SpriteShaderTintColors>;

inline TintSet MakeTintSet(const Color& r, const Color& g, const Color& b) {
    return std::make_shared<SpriteShaderTintColors>(SpriteShaderTintColors{r, g, b});
}

/// Of one colour in every channel.
inline TintSet MakeTintSet(const Color& color) {
    return MakeTintSet(color, color, color);
}

}  // namespace harvelle
