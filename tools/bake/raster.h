#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace harvelle::bake {

/// A rectangle of whole pixels, y downwards.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    Box Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

/// Premultiplied 0xAARRGGBB pixels that cover a box of an endless, otherwise transparent picture.
class Raster {
public:
    explicit Raster(Box box);

    const Box& Bounds() const { return mBox; }
    std::uint32_t* Data() { return mPixels.data(); }
    std::uint32_t At(int x, int y) const;

    /// The box around everything that is not fully transparent.
    Box Ink() const;
    Raster Cropped(Box box) const;
    Raster Halved() const;
    void WritePng(const std::filesystem::path& file);

    /// The share of each tint in each pixel of a drawing, from three renderings of it: with all tints white,
    /// all black, and red, green and blue. Shading and paint of its own thus need no marking in the drawing.
    static Raster TintMask(const Raster& white, const Raster& black, const Raster& primaries);

private:
    template <class PixelAt>
    static Raster Generate(Box box, PixelAt pixelAt);

    Box mBox;
    std::vector<std::uint32_t> mPixels;
};

}  // namespace harvelle::bake
