/*
 * Reads and writes PNG through libpng's simplified interface, converting between the straight
 * alpha of the format and the premultiplied alpha of the bitmaps. Both directions share one loop
 * and differ only in the formula they pass. Unreadable input gives no bitmap, a failed write an
 * empty string.
 */
#include <png.h>

#include "platform/render/bitmap.h"

namespace harvelle {
namespace {

template <class Convert>
void ConvertTranslucent(Bitmap& bitmap, Convert convert) {
    for (Color32& pixel : bitmap.Pixels()) {
        // Opaque pixels are equal in both forms. Alpha 0 never reaches `convert`, which may
        // therefore divide by it.
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = pixel.a == 0 ? 0 : static_cast<std::uint8_t>(convert(*channel, pixel.a));
        }
    }
}

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (image.width > MAX_BITMAP_SIDE || image.height > MAX_BITMAP_SIDE) {
        // Only this early exit has to free the image; `png_image_finish_read` does so itself, even
        // when it fails.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap({image.width, image.height});
    if (!png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr)) return std::nullopt;
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
    ConvertTranslucent(bitmap, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    Bitmap straight = bitmap;
    // Rounding makes the way back inexact: 100 at alpha 128 gives 199. The limit catches a channel
    // above its alpha, which would overflow the byte.
    ConvertTranslucent(straight,
                       [](int channel, int alpha) { return std::min(255, (channel * 255 + alpha / 2) / alpha); });
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.Size().x),
                    .height = static_cast<png_uint_32>(bitmap.Size().y),
                    .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const bool written =
        png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.Pixels().data(), 0, nullptr);
    bytes.resize(written ? size : 0);
    return bytes;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? DecodePng(bytes) : DecodeJpeg(bytes);
}

}  // namespace harvelle
