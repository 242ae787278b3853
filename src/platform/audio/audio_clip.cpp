/*
 * Checks the shape of a clip's samples when it is built.
 */
#include "platform/audio/audio_clip.h"

#include <stdexcept>

namespace harvelle {

AudioClip::AudioClip(std::vector<float> samples, int channels, int frequency)
    : mSamples(std::move(samples)), mChannels(channels), mFrequency(frequency) {
    // Channels are tested first, which keeps the remainder from dividing by zero.
    if (channels < 1 || frequency < 1 || mSamples.size() % static_cast<size_t>(channels) != 0) {
        throw std::invalid_argument("an audio clip needs channels, a frequency and whole frames");
    }
}

}  // namespace harvelle
