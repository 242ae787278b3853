#pragma once

#include <optional>

#include "platform/render/bitmap.h"

/// The colour wheel's disc: white in the middle, with red at the left and the hue running clockwise.
/// Points are measured from the bottom left of a square of some `side`.
namespace harvelle::color_disc {

inline constexpr int TEXTURE_SIDE = 512;

/// Rows count from the bottom. Outside the disc it is transparent white.
Color PixelAt(Vec2i pixel);
Color ColorAt(Vec2 point, float side);
/// Where a colour's hue and saturation are.
Vec2 PointOf(Color color, float side);
/// The point that a pointer picks: a whole one, and on the rim when the pointer is beyond it.
Vec2 PickedPoint(Vec2 pointer, float side);

Bitmap DiscPicture();
/// From black to the colour at full brightness.
Bitmap BrightnessStrip(Color color);

/// Of exactly six hexadecimal digits.
std::optional<Color> FromHex(std::string_view text);
std::string ToHex(Color color);

}  // namespace harvelle::color_disc
