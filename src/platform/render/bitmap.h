#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/color.h"
#include "platform/scene/geometry.h"

namespace harvelle {

/// Pixels in memory: premultiplied RGBA, top row first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color32 fill = {})
        : mSize(size), mPixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), fill) {}

    Vec2i Size() const { return mSize; }
    Color32& At(int x, int y) { return mPixels[Index(x, y)]; }
    Color32 At(int x, int y) const { return mPixels[Index(x, y)]; }
    std::span<Color32> Pixels() { return mPixels; }
    std::span<const Color32> Pixels() const { return mPixels; }

    bool operator==(const Bitmap&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(mSize.x) + x; }

    Vec2i mSize{0};
    std::vector<Color32> mPixels;
};

/// The longest side of a picture that is decoded.
inline constexpr int MAX_BITMAP_SIDE = 8192;

/// A PNG or a JPEG; nothing when the bytes are damaged, of another kind or too large.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
std::optional<Bitmap> DecodePng(std::string_view bytes);
std::optional<Bitmap> DecodeJpeg(std::string_view bytes);

std::string EncodePng(const Bitmap& bitmap);
/// Transparent pixels come out black.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

}  // namespace harvelle
