#include "service/film/film_sound.h"

#include <algorithm>
#include <cmath>

namespace harvelle {
namespace {

constexpr std::int64_t BLOCK_FRAMES = 8192;
constexpr double FADE_OUT_SECONDS = 2;
/// A film's length is rounded to its pictures, so music that was fitted to it may be this much longer.
constexpr double ROUNDING_SECONDS = 0.05;

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * AudioVoice::MIX_FREQUENCY);
}

}  // namespace

void MixFilmSound(std::shared_ptr<const AudioClip> music, std::span<const TimeRange> segments, double seconds,
                  const std::function<void(std::span<const StereoFrame>)>& deliver) {
    double musicSeconds = 0;
    for (const auto& [from, to] : segments) musicSeconds += to - from;
    const bool cutShort = musicSeconds > seconds + ROUNDING_SECONDS;
    const std::int64_t total = FramesIn(seconds);
    const auto fadeFrames =
        static_cast<float>(cutShort ? FramesIn(std::min(FADE_OUT_SECONDS, seconds / 2)) : AudioVoice::FADE_FRAMES);

    AudioVoice voice;
    voice.SetClip(std::move(music));
    std::vector<StereoFrame> block;
    std::int64_t mixed = 0;
    const auto mixUpTo = [&](std::int64_t end) {
        while (mixed < end) {
            block.assign(static_cast<size_t>(std::min(BLOCK_FRAMES, end - mixed)), {});
            voice.MixInto(block);
            voice.ReleaseFaded();
            for (auto& [left, right] : block) {
                const float gain = std::min(1.f, static_cast<float>(total - ++mixed) / fadeFrames);
                left *= gain;
                right *= gain;
            }
            deliver(block);
        }
    };

    // Each end is rounded from the running sum, so that no error adds up.
    for (double elapsed = 0; const auto& [from, to] : segments) {
        elapsed = std::min(elapsed + (to - from), seconds);
        if (FramesIn(elapsed) == mixed) continue;
        voice.SetTime(from);
        voice.Play();
        mixUpTo(FramesIn(elapsed));
    }
    voice.Stop();
    mixUpTo(total);
}

}  // namespace harvelle
