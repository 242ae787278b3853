/*
 * Decodes a complete MP3 from memory into a clip of float samples. The bytes are fed to mpg123 in
 * one go, then read back block by block until the decoder runs dry, with a look at the stop token
 * between blocks.
 */
#include <mpg123.h>

#include <algorithm>
#include <array>

#include "platform/audio/audio_clip.h"

namespace harvelle {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// No MP3 holds more samples in a byte, whatever length its header claims.
constexpr size_t MOST_SAMPLES_PER_BYTE = 48;

Decoder OpenDecoder(std::string_view bytes) {
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    constexpr long FLAGS = MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT | MPG123_NO_RESYNC | MPG123_SKIP_ID3V2;
    // The flags are set before the feed is opened, and the first failing step skips the others.
    const bool opened =
        decoder && mpg123_param(decoder.get(), MPG123_ADD_FLAGS, FLAGS, 0) == MPG123_OK &&
        mpg123_open_feed(decoder.get()) == MPG123_OK &&
        mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == MPG123_OK;
    if (!opened) decoder.reset();
    return decoder;
}

}  // namespace

std::shared_ptr<const AudioClip> DecodeMp3(std::string_view bytes, const std::stop_token& stop) {
    const Decoder decoder = OpenDecoder(bytes);
    long frequency = 0;
    int channels = 0;
    int encoding = 0;
    if (!decoder || mpg123_getformat(decoder.get(), &frequency, &channels, &encoding) != MPG123_OK ||
        encoding != MPG123_ENC_FLOAT_32) {
        return nullptr;
    }

    std::vector<float> samples;
    // mpg123 reports an unknown length as a negative number, which becomes 0.
    const auto statedFrames = static_cast<size_t>(std::max<off_t>(mpg123_length(decoder.get()), 0));
    // Only a reservation: 1000 bytes reserve at most 48000 samples, and the vector still grows if
    // needed.
    samples.reserve(std::min(statedFrames * static_cast<size_t>(channels), bytes.size() * MOST_SAMPLES_PER_BYTE));

    std::array<float, 1 << 14> block;
    int status = MPG123_OK;
    while (status == MPG123_OK && !stop.stop_requested()) {
        size_t size = 0;
        status = mpg123_read(decoder.get(), block.data(), sizeof block, &size);
        // Inserted whatever the status, because the read that reports the end may also deliver
        // samples.
        samples.insert(samples.end(), block.begin(), block.begin() + size / sizeof(float));
    }
    // With all bytes already fed, a call for more means the end. A stop between reads leaves
    // MPG123_OK, and so gives null.
    const bool reachedEnd = status == MPG123_NEED_MORE || status == MPG123_DONE;
    if (!reachedEnd || samples.empty()) return nullptr;
    return std::make_shared<const AudioClip>(std::move(samples), channels, static_cast<int>(frequency));
}

}  // namespace harvelle
