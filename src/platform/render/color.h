#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace harvelle {

/// One pixel: eight bits a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

/// A colour with straight alpha, each component from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color From(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255.f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value each run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    /// Clamped and rounded.
    Color32 ToBytes() const;
    Color32 Premultiplied() const { return Color{r * a, g * a, b * a, a}.ToBytes(); }

    bool operator==(const Color&) const = default;
};

struct Hsv {
    float hue = 0, saturation = 0, value = 0;
};

Hsv ToHsv(const Color& color);

constexpr Color Mix(const Color& from, const Color& to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace harvelle
