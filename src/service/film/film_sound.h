#pragma once

#include <functional>

#include "platform/audio/audio_voice.h"
#include "scenes/play_list.h"

namespace harvelle {

/// Mixes exactly `seconds` of sound, block by block, at `AudioVoice::MIX_FREQUENCY`. The segments of the music follow
/// each other to the sample, joined as the preview joins them. Music that would outlast the film fades out, and
/// where there is none there is silence.
void MixFilmSound(std::shared_ptr<const AudioClip> music, std::span<const TimeRange> segments, double seconds,
                  const std::function<void(std::span<const StereoFrame>)>& deliver);

}  // namespace harvelle
