#pragma once

#include <memory>

#include "platform/render/color.h"

namespace harvelle {

/// The three colours that the channels of a sprite's tint mask are painted with.
struct SpriteShaderTintColors {
    static constexpr int CHANNEL_COUNT = 3;

    Color ColorR, ColorG, ColorB;

    static constexpr SpriteShaderTintColors White() { return {Color::White(), Color::White(), Color::White()}; }

    Color& operator[](int channel) { return channel == 0 ? ColorR : channel == 1 ? ColorG : ColorB; }
    const Color& operator[](int channel) const { return channel == 0 ? ColorR : channel == 1 ? ColorG : ColorB; }
    bool operator==(const SpriteShaderTintColors&) const = default;
};

/// Avatars, presets and drawn parts share their tint sets; null stands for none.
using TintSet = std::shared_ptr<SpriteShaderTintColors>;

}  // namespace harvelle
