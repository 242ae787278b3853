/*
 * Converts colours between text, hue and saturation, floats and bytes. Parse() answers malformed
 * text with nothing, while FromHsv() wraps the hue round and ToBytes() clamps each channel.
 */
#include "platform/render/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace harvelle {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        case 3:
            // Doubles each digit: 0xf80 becomes 0xff0000 + 0x8800 + 0, which is 0xff8800.
            return Hex((bits >> 8) * 0x110000 + (bits >> 4 & 0xf) * 0x1100 + (bits & 0xf) * 0x11);
        case 6:
            return Hex(bits);
        case 8:
            return Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255.f);
        default:
            return std::nullopt;
    }
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [=](float offset) {
        // A hue of 1/3 is 2 sixths: red gets k = 1 and falls by the full saturation, green gets k
        // = 5 and keeps `value`.
        const float k = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.f);
        return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.f, 1.f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Color32 Color::ToBytes() const {
    // Written so that a NaN gives 0.
    const auto byte = [](float c) { return static_cast<std::uint8_t>(c > 0 ? std::min(c, 1.f) * 255 + 0.5f : 0); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

Hsv ToHsv(const Color& color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float range = high - low;
    if (range <= 0 || high <= 0) return {0, 0, high};
    const float sixths = high == color.r   ? (color.g - color.b) / range
                         : high == color.g ? (color.b - color.r) / range + 2
                                           : (color.r - color.g) / range + 4;
    // Negative when red is highest and blue exceeds green: magenta gives -1, which wraps to 5 and
    // a hue of 5/6.
    return {(sixths < 0 ? sixths + 6 : sixths) / 6, range / high, high};
}

}  // namespace harvelle
