/*
 * Opens the default sound device and mixes the connected voices whenever SDL asks for a buffer.
 * Connect runs on the caller's thread and Fill on the device's, so the mutex guards the list they
 * share.
 */
#include "platform/audio/speaker.h"

#include <SDL.h>

#include <algorithm>

#include "platform/system/log.h"

namespace harvelle {
namespace {

/// Shorter than a frame of the screen, so that the sound's time moves in each of them.
constexpr int BUFFER_FRAMES = 512;

}  // namespace

Speaker::Speaker() : mInitialised(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{
        .freq = AudioVoice::MIX_FREQUENCY,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = BUFFER_FRAMES,
        .callback =
            [](void* speaker, Uint8* bytes, int size) {
                static_cast<Speaker*>(speaker)->Fill(
                    {reinterpret_cast<StereoFrame*>(bytes), static_cast<size_t>(size) / sizeof(StereoFrame)});
            },
        .userdata = this,
    };
    // No format changes are allowed, so SDL converts if it must and Fill can count on stereo
    // floats.
    if (mInitialised) mDevice = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (IsOpen()) {
        // SDL opens a device paused.
        SDL_PauseAudioDevice(mDevice, SDL_FALSE);
    } else {
        Log::Report("no sound device, so the music plays silently: {}", SDL_GetError());
    }
}

Speaker::~Speaker() {
    // Closing waits for a running callback, which still uses the mutex and the voices.
    if (IsOpen()) SDL_CloseAudioDevice(mDevice);
    if (mInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Connect(std::weak_ptr<AudioVoice> voice) {
    const std::scoped_lock lock(mMutex);
    std::erase_if(mVoices, [](const auto& other) { return other.expired(); });
    mVoices.push_back(std::move(voice));
}

void Speaker::Fill(std::span<StereoFrame> mix) {
    // MixInto only adds, so the buffer must start silent.
    std::ranges::fill(mix, StereoFrame{});
    const std::scoped_lock lock(mMutex);
    for (const auto& connected : mVoices) {
        // The lock keeps the voice alive while it is mixed.
        if (const auto voice = connected.lock()) voice->MixInto(mix);
    }
}

}  // namespace harvelle
