/*
 * Holds pictures as premultiplied pixels at fixed coordinates and derives new ones from them.
 * Generate asks a function for the pixel at each place of a box, and cropping, halving and the
 * tint mask are such functions. They read their sources through At, which gives transparency
 * outside the box, so boxes need not match or lie inside one another.
 */
#include "raster.h"

#include <cairo.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace harvelle::bake {

Raster::Raster(Box box) : mBox(box), mPixels(static_cast<size_t>(box.width) * static_cast<size_t>(box.height)) {}

template <class PixelAt>
Raster Raster::Generate(Box box, PixelAt pixelAt) {
    Raster result(box);
    auto pixel = result.mPixels.begin();
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) *pixel++ = pixelAt(x, y);
    }
    return result;
}

std::uint32_t Raster::At(int x, int y) const {
    x -= mBox.x;
    y -= mBox.y;
    const bool inside = x >= 0 && y >= 0 && x < mBox.width && y < mBox.height;
    return inside ? mPixels[static_cast<size_t>(y) * static_cast<size_t>(mBox.width) + x] : 0;
}

Box Raster::Ink() const {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = mBox.y; y < mBox.y + mBox.height; ++y) {
        for (int x = mBox.x; x < mBox.x + mBox.width; ++x) {
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows come in rising order, so the latest one with ink is the lowest.
            bottom = y;
        }
    }
    return left > right ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

Raster Raster::Cropped(Box box) const {
    return Generate(box, [this](int x, int y) { return At(x, y); });
}

Raster Raster::Halved() const {
    // The shift rounds down for negative coordinates too, and the extra pixel covers an odd start:
    // -3 to 0 becomes -2 to 0, which is 4 / 2 + 1 = 3 pixels.
    return Generate({mBox.x >> 1, mBox.y >> 1, mBox.width / 2 + 1, mBox.height / 2 + 1}, [this](int x, int y) {
        // Two channels at a time, each with room for its sum.
        constexpr std::uint32_t LANES = 0x00ff00ff;
        // Starting at 2 rounds the division by 4 to the nearest. A lane reaches at most 4 * 255 +
        // 2 = 1022 and cannot spill into the next.
        std::uint32_t low = 0x00020002, high = 0x00020002;
        for (const auto pixel :
             {At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1), At(2 * x + 1, 2 * y + 1)}) {
            low += pixel & LANES;
            high += pixel >> 8 & LANES;
        }
        return (low >> 2 & LANES) | (high >> 2 & LANES) << 8;
    });
}

Raster Raster::TintMask(const Raster& white, const Raster& black, const Raster& primaries) {
    return Generate(white.mBox, [&](int x, int y) {
        const std::uint32_t alpha = white.At(x, y) >> 24;
        std::uint32_t mask = alpha << 24;
        for (const int shift : {16, 8, 0}) {
            const auto channel = [&](const Raster& raster) {
                return static_cast<int>(raster.At(x, y) >> shift & 0xff);
            };
            // Subtracting the black rendering takes away paint that no tint changes. The upper
            // bound keeps the mask premultiplied, and where white is 0 the result is 0, so nothing
            // is divided by it.
            const int tinted = std::clamp(channel(primaries) - channel(black), 0, channel(white));
            // With alpha 255, white 200 and tinted 100 this is (25500 + 100) / 200 = 128, half of
            // the tint.
            if (tinted > 0) mask |= (tinted * alpha + channel(white) / 2) / channel(white) << shift;
        }
        return mask;
    });
}

void Raster::WritePng(const std::filesystem::path& file) {
    // The surface borrows the pixels, so destroying it leaves the raster intact.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(Data()), CAIRO_FORMAT_ARGB32, mBox.width, mBox.height, mBox.width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace harvelle::bake
