#include "service/film/yuv.h"

#include "platform/render/bitmap.h"

namespace harvelle {
namespace {

constexpr int FRACTION_BITS = 16;

/// One row of the colour matrix, in fixed point.
struct Weights {
    constexpr Weights(double r, double g, double b, int levels, int zero)
        : red(Fixed(r * levels / 255)),
          green(Fixed(g * levels / 255)),
          blue(Fixed(b * levels / 255)),
          offset(Fixed(zero + 0.5)) {}

    static constexpr int Fixed(double value) { return static_cast<int>(value * (1 << FRACTION_BITS)); }

    /// Of the mean of `COUNT` pixels, given their sums.
    template <int COUNT>
    constexpr std::uint8_t Apply(int r, int g, int b) const {
        return static_cast<std::uint8_t>(
            static_cast<unsigned>(red * r + green * g + blue * b + offset * COUNT) / COUNT >> FRACTION_BITS);
    }

    int red, green, blue, offset;
};

constexpr double KR = 0.2126, KB = 0.0722, KG = 1 - KR - KB;
constexpr Weights LUMA(KR, KG, KB, 219, 16);
constexpr Weights BLUE_CHROMA(-KR / (2 - 2 * KB), -KG / (2 - 2 * KB), 0.5, 224, 128);
constexpr Weights RED_CHROMA(0.5, -KG / (2 - 2 * KR), -KB / (2 - 2 * KR), 224, 128);

}  // namespace

void ToYuv420(const Bitmap& picture, std::vector<std::uint8_t>& planes) {
    const auto pixels = picture.Pixels();
    const auto width = static_cast<size_t>(picture.Size().x);
    planes.resize(pixels.size() * 3 / 2);
    auto luma = planes.begin(), blue = luma + std::ssize(pixels), red = blue + std::ssize(pixels) / 4;
    for (size_t start = 0; start < pixels.size(); start += 2 * width) {
        const auto rows = pixels.subspan(start, 2 * width);
        for (const Color32 pixel : rows) *luma++ = LUMA.Apply<1>(pixel.r, pixel.g, pixel.b);
        for (size_t x = 0; x < width; x += 2) {
            const auto sum = [&](std::uint8_t Color32::*channel) {
                return rows[x].*channel + rows[x + 1].*channel + rows[width + x].*channel +
                       rows[width + x + 1].*channel;
            };
            const int r = sum(&Color32::r), g = sum(&Color32::g), b = sum(&Color32::b);
            *blue++ = BLUE_CHROMA.Apply<4>(r, g, b);
            *red++ = RED_CHROMA.Apply<4>(r, g, b);
        }
    }
}

}  // namespace harvelle
