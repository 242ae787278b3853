/*
 * Drives an AudioVoice from the scene. A connected speaker moves the voice on its own thread;
 * otherwise Voice catches it up with the engine clock before each operation that goes through it.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/audio/speaker.h"
#include "platform/scene/stage.h"
#include "platform/system/services.h"

namespace harvelle {

AudioSource::AudioSource(Node& node) : Behaviour(node), mMixedFrames(EngineFrames()) {
    if (auto* speaker = Services::Find<Speaker>(); speaker && speaker->IsOpen()) {
        speaker->Connect(mVoice);
        mHeard = true;
    }
}

AudioSource* AudioSource::Find(const Stage& stage) {
    const auto sources = stage.Root().GetAllBelow<AudioSource>();
    return sources.empty() ? nullptr : sources.front();
}

void AudioSource::Update() {
    Voice().ReleaseFaded();
}

void AudioSource::OnDisable() {
    Stop();
}

AudioVoice& AudioSource::Voice() const {
    if (mHeard) return *mVoice;
    constexpr std::int64_t BLOCK_FRAMES = 1024;
    const std::int64_t now = EngineFrames();
    // The exchange books the whole gap at once. A gap of 2500 frames is mixed as 1024, 1024 and
    // 452; a clock that went back mixes nothing.
    for (auto due = now - std::exchange(mMixedFrames, now); due > 0; due -= BLOCK_FRAMES) {
        std::array<StereoFrame, BLOCK_FRAMES> unheard{};
        // Once nothing sounds, the rest of the gap would change nothing.
        if (!mVoice->MixInto(std::span(unheard).first(static_cast<size_t>(std::min(due, BLOCK_FRAMES))))) break;
    }
    return *mVoice;
}

std::int64_t AudioSource::EngineFrames() const {
    return std::llround(GetNode().GetStage().GetClock().Time() * AudioVoice::MIX_FREQUENCY);
}

}  // namespace harvelle
