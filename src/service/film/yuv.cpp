/*
 * Turns an RGB picture into one buffer of three planes: luma at full size, then blue and red
 * chroma at a quarter of it each. The picture is split into bands of row pairs, which a large one
 * converts on several threads. Each band writes to its own part of the buffer, so no lock is
 * needed.
 */
#include "service/film/yuv.h"

#include <algorithm>
#include <future>
#include <span>

#include "platform/render/bitmap.h"

namespace harvelle {
namespace {

constexpr int FRACTION_BITS = 16;

/// One row of the colour matrix, in fixed point.
struct Weights {
    // The extra 0.5 makes the final cut round to nearest. White in luma gives 219 + 16.5 = 235.5,
    // stored as 235; black gives 16.5, stored as 16.
    constexpr Weights(double r, double g, double b, int levels, int zero)
        : red(Fixed(r * levels / 255)),
          green(Fixed(g * levels / 255)),
          blue(Fixed(b * levels / 255)),
          offset(Fixed(zero + 0.5)) {}

    static constexpr int Fixed(double value) { return static_cast<int>(value * (1 << FRACTION_BITS)); }

    /// Of the mean of `COUNT` pixels, given their sums.
    template <int COUNT>
    constexpr std::uint8_t Apply(int r, int g, int b) const {
        // The offset is counted once per pixel, so the division leaves it whole. Even the lowest
        // chroma, about -112 + 128.5, is positive, so the cast to unsigned keeps the value.
        return static_cast<std::uint8_t>(
            static_cast<unsigned>(red * r + green * g + blue * b + offset * COUNT) / COUNT >> FRACTION_BITS);
    }

    int red, green, blue, offset;
};

constexpr double KR = 0.2126, KB = 0.0722, KG = 1 - KR - KB;
constexpr Weights LUMA(KR, KG, KB, 219, 16);
constexpr Weights BLUE_CHROMA(-KR / (2 - 2 * KB), -KG / (2 - 2 * KB), 0.5, 224, 128);
constexpr Weights RED_CHROMA(0.5, -KG / (2 - 2 * KR), -KB / (2 - 2 * KR), 224, 128);

/// Converts the pairs of rows from `first` to before `end`.
void ConvertRows(const Bitmap& picture, std::span<std::uint8_t> planes, size_t first, size_t end) {
    const auto pixels = picture.Pixels();
    const auto width = static_cast<size_t>(picture.Size().x);
    // In a picture of 4 x 4, luma fills bytes 0 to 15, blue 16 to 19 and red 20 to 23; pair 1
    // starts at 8, 18 and 22.
    auto luma = planes.begin() + static_cast<std::ptrdiff_t>(first * 2 * width);
    auto blue = planes.begin() + std::ssize(pixels) + static_cast<std::ptrdiff_t>(first * width / 2);
    auto red = blue + std::ssize(pixels) / 4;
    for (size_t pair = first; pair < end; ++pair) {
        const auto rows = pixels.subspan(pair * 2 * width, 2 * width);
        for (const Color32 pixel : rows) *luma++ = LUMA.Apply<1>(pixel.r, pixel.g, pixel.b);
        for (size_t x = 0; x < width; x += 2) {
            const Color32 a = rows[x], b = rows[x + 1], c = rows[width + x], d = rows[width + x + 1];
            const int r = a.r + b.r + c.r + d.r, g = a.g + b.g + c.g + d.g, bl = a.b + b.b + c.b + d.b;
            *blue++ = BLUE_CHROMA.Apply<4>(r, g, bl);
            *red++ = RED_CHROMA.Apply<4>(r, g, bl);
        }
    }
}

}  // namespace

void ToYuv420(const Bitmap& picture, std::vector<std::uint8_t>& planes) {
    // A large picture takes several milliseconds on one core.
    constexpr size_t BANDS = 4, LEAST_PAIRS_A_BAND = 64;
    planes.resize(picture.Pixels().size() * 3 / 2);
    const auto pairs = static_cast<size_t>(picture.Size().y / 2);
    // 1080 rows are 540 pairs, and 540 / 64 = 8 is held to 4 bands of 135. Fewer than 128 pairs
    // stay on the caller's thread.
    const size_t bands = std::clamp<size_t>(pairs / LEAST_PAIRS_A_BAND, 1, BANDS);
    std::vector<std::future<void>> others;
    for (size_t band = 1; band < bands; ++band) {
        others.push_back(std::async(std::launch::async, ConvertRows, std::cref(picture), std::span(planes),
                                    pairs * band / bands, pairs * (band + 1) / bands));
    }
    ConvertRows(picture, planes, 0, pairs / bands);
    // Waits for the other bands, which still use the caller's picture and buffer, and passes on
    // what they threw.
    for (auto& other : others) other.get();
}

}  // namespace harvelle
