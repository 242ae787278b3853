#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_voice.h"

namespace harvelle {

/// The system's sound device. One of the `Services` in a program that is to be heard.
class Speaker {
public:
    /// On a machine without sound it stays closed, which is no error.
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    bool IsOpen() const { return mDevice != 0; }
    /// Mixes the voice, on the device's thread, for as long as the voice lives.
    void Connect(std::weak_ptr<AudioVoice> voice);

private:
    void Fill(std::span<StereoFrame> mix);

    bool mInitialised = false;
    std::uint32_t mDevice = 0;
    std::mutex mMutex;
    std::vector<std::weak_ptr<AudioVoice>> mVoices;
};

}  // namespace harvelle
