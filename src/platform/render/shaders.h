#pragma once

#include <array>
#include <string_view>

/// The one pair of shaders. Software OpenGL pays for every instruction in every pixel, so each combination of
/// features is compiled by itself, with just those macros defined.
namespace harvelle::shaders {

enum Feature : unsigned { TEXTURE = 1, TINT_MASK = 2, STENCIL = 4, ROUND_CLIP = 8 };
// Each macro stands at the index of its feature's bit, so both lists must change together:
// `STENCIL` is 4, or 1 << 2, and has index 2.
inline constexpr std::array<std::string_view, 4> FEATURE_MACROS{"TEXTURE", "TINT_MASK", "STENCIL", "ROUND_CLIP"};

inline constexpr std::string_view VERTEX = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uProjection;
uniform mat3x2 uPixelToStencil;
out vec2 vPosition;
out vec2 vUv;
out vec2 vStencilUv;
out vec4 vColor;

void main() {
    vPosition = aPosition;
    vUv = aUv;
    vStencilUv = uPixelToStencil * vec3(aPosition, 1.0);
    vColor = aColor;
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
})";

// Colours are premultiplied, so the stencil and the clip scale all four channels. The mask is
// divided by its alpha to undo that, with a floor against division by zero. Tints arrive less one,
// which leaves unmasked areas unchanged: a tint of 0.4 arrives as -0.6, and gives 0.4 under a full
// mask and 0.7 under half. `uStencilHides` at 0 keeps what the stencil covers, at 1 the rest.
// Adding 0.5 centres a fade one unit wide on the clip's edge.
inline constexpr std::string_view FRAGMENT = R"(
precision highp float;
uniform sampler2D uTexture;
uniform sampler2D uTintMask;
uniform sampler2D uStencil;
uniform mat3 uTintsLessWhite;
uniform float uStencilHides;
uniform vec4 uClipCentreAndCore;
uniform float uClipRadius;
in vec2 vPosition;
in vec2 vUv;
in vec2 vStencilUv;
in vec4 vColor;
out vec4 oColor;

void main() {
    vec4 color = vColor;
#ifdef TEXTURE
    color *= texture(uTexture, vUv);
#endif
#ifdef TINT_MASK
    vec4 mask = texture(uTintMask, vUv);
    color.rgb *= 1.0 + uTintsLessWhite * (mask.rgb / max(mask.a, 0.001));
#endif
#ifdef STENCIL
    color *= abs(uStencilHides - texture(uStencil, vStencilUv).a);
#endif
#ifdef ROUND_CLIP
    vec2 outside = max(abs(vPosition - uClipCentreAndCore.xy) - uClipCentreAndCore.zw, 0.0);
    color *= clamp(uClipRadius + 0.5 - length(outside), 0.0, 1.0);
#endif
    oColor = color;
})";

}  // namespace harvelle::shaders
