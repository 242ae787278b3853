#pragma once

#include <memory>
#include <span>
#include <stop_token>
#include <string_view>
#include <vector>

namespace harvelle {

/// Sound in memory, held by `shared_ptr`: samples from -1 to 1, their channels interleaved.
class AudioClip {
public:
    /// Throws `std::invalid_argument` unless there is a channel, a frequency and a whole number of frames.
    AudioClip(std::vector<float> samples, int channels, int frequency);

    std::span<const float> Samples() const { return mSamples; }
    int Channels() const { return mChannels; }
    /// Frames a second.
    int Frequency() const { return mFrequency; }
    /// The number of samples in each channel.
    size_t Frames() const { return mSamples.size() / static_cast<size_t>(mChannels); }
    /// In seconds.
    double Length() const { return static_cast<double>(Frames()) / mFrequency; }

private:
    std::vector<float> mSamples;
    int mChannels;
    int mFrequency;
};

/// Decodes without the encoder's padding, so that times agree with the score's. Null when the bytes are damaged or
/// of another kind, or when `stop` is requested. Safe on any thread; `HttpClient` runs it off the main one.
std::shared_ptr<const AudioClip> DecodeMp3(std::string_view bytes, const std::stop_token& stop = {});

}  // namespace harvelle
