/*
 * Maps points of a square to hues and saturations and back, and turns colours into pictures and
 * hexadecimal text. PixelAt alone defines how the disc is coloured: ColorAt scales a point to its
 * grid, and DiscPicture samples it for each pixel. PointOf goes the other way, so a change of
 * angle or direction in one has to be matched in the other.
 */
#include "creator/color_disc.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace harvelle::color_disc {
namespace {

constexpr float RADIUS = 250;
/// The share of the side within which points are picked: a little inside the disc's own rim.
constexpr float REACH = 0.48f;

}  // namespace

// An angle of 180 degrees gives hue 0 and one of 90 degrees gives 0.25. The trip through bytes
// rounds the result to a colour that a bitmap can hold.
Color PixelAt(Vec2i pixel) {
    const Vec2 offset = pixel - TEXTURE_SIDE / 2;
    const float saturation = glm::length(offset) / RADIUS;
    if (saturation > 1) return Color::White().WithAlpha(0);
    return Color::From(Color::FromHsv((180 - AngleOf(offset)) / 360, saturation, 1).ToBytes());
}

Color ColorAt(Vec2 point, float side) {
    return PixelAt(point * static_cast<float>(TEXTURE_SIDE) / side);
}

Vec2 PointOf(Color color, float side) {
    const Hsv hsv = ToHsv(color);
    return side / 2 + Rotated({-REACH * side * hsv.saturation, 0}, -360 * hsv.hue);
}

// With a side of 100, a pointer at (110, 50) is 60 from the centre and is pulled in by 48 / 60 to
// about (98, 50).
Vec2 PickedPoint(Vec2 pointer, float side) {
    const Vec2 point = glm::trunc(pointer), offset = point - side / 2;
    const float distance = glm::length(offset);
    return distance > REACH * side ? glm::trunc(side / 2 + offset * (REACH * side / distance)) : point;
}

Bitmap DiscPicture() {
    Bitmap picture{Vec2i(TEXTURE_SIDE)};
    for (int y = 0; y < TEXTURE_SIDE; ++y) {
        for (int x = 0; x < TEXTURE_SIDE; ++x) picture.At(x, TEXTURE_SIDE - 1 - y) = PixelAt({x, y}).Premultiplied();
    }
    return picture;
}

Bitmap BrightnessStrip(Color color) {
    constexpr int LENGTH = 1024;
    const Hsv hsv = ToHsv(color);
    Bitmap strip({LENGTH, 1}, Color::White().ToBytes());
    for (int x = 1; x < LENGTH; ++x) {
        strip.At(x, 0) = Color::FromHsv(hsv.hue, hsv.saturation, static_cast<float>(x) / (LENGTH - 1)).ToBytes();
    }
    return strip;
}

std::optional<Color> FromHex(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    Color32 color{.a = 255};
    for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) {
        std::string_view digits = text.substr(0, 2);
        text.remove_prefix(2);
        // A space may stand in for one digit of a pair: " f" and "f " both read as 15. Two spaces
        // leave nothing to parse and fail.
        if (digits.starts_with(' ')) digits.remove_prefix(1);
        if (digits.ends_with(' ')) digits.remove_suffix(1);
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), *channel, 16);
        if (error != std::errc() || end != digits.end()) return std::nullopt;
    }
    return Color::From(color);
}

std::string ToHex(Color color) {
    const Color32 bytes = color.ToBytes();
    return fmt::format("{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

}  // namespace harvelle::color_disc
