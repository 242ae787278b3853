#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// After <cstdio>, which it relies on.
#include <jpeglib.h>

#include "platform/render/bitmap.h"

namespace harvelle {
namespace {

/// The library reports an error by a call that must not return. Functions that `setjmp` to `escape` keep
/// everything with a destructor in their caller.
struct Errors : jpeg_error_mgr {
    Errors() : jpeg_error_mgr() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<Errors*>(codec->err)->escape, 1); };
        output_message = [](j_common_ptr) {};
    }

    std::jmp_buf escape{};
};

bool Decompress(jpeg_decompress_struct& codec, Errors& errors, std::string_view bytes, Bitmap& bitmap) {
    codec.err = &errors;
    if (setjmp(errors.escape)) return false;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&codec, TRUE);
    if (codec.image_width > MAX_BITMAP_SIDE || codec.image_height > MAX_BITMAP_SIDE) return false;
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    bitmap = Bitmap({codec.output_width, codec.output_height});
    while (codec.output_scanline < codec.output_height) {
        auto* row = reinterpret_cast<JSAMPROW>(&bitmap.At(0, static_cast<int>(codec.output_scanline)));
        jpeg_read_scanlines(&codec, &row, 1);
    }
    // A file that ends early is only a warning to the library.
    return errors.num_warnings == 0;
}

bool Compress(jpeg_compress_struct& codec, Errors& errors, Bitmap& bitmap, int quality, unsigned char*& bytes,
              unsigned long& size) {
    codec.err = &errors;
    if (setjmp(errors.escape)) return false;
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &bytes, &size);
    codec.image_width = bitmap.Size().x;
    codec.image_height = bitmap.Size().y;
    codec.input_components = 4;
    codec.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        auto* row = reinterpret_cast<JSAMPROW>(&bitmap.At(0, static_cast<int>(codec.next_scanline)));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

}  // namespace

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
    jpeg_decompress_struct codec{};
    Errors errors;
    Bitmap bitmap;
    const bool decoded = Decompress(codec, errors, bytes, bitmap);
    jpeg_destroy_decompress(&codec);
    if (!decoded) return std::nullopt;
    return bitmap;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    jpeg_compress_struct codec{};
    Errors errors;
    Bitmap rows = bitmap;  // the library wants rows that it could write to
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool encoded = Compress(codec, errors, rows, quality, bytes, size);
    jpeg_destroy_compress(&codec);
    std::string result = encoded ? std::string(reinterpret_cast<const char*>(bytes), size) : "";
    std::free(bytes);  // NOLINT(cppcoreguidelines-no-malloc): the library allocated it
    return result;
}

}  // namespace harvelle
