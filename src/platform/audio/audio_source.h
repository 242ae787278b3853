#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_voice.h"
#include "platform/scene/component.h"

namespace harvelle {

class Stage;

/// Plays one clip through the `Speaker`. Where the `Services` have no open one, the sound is mixed on the engine
/// clock and thrown away, so that its time moves all the same. `AudioVoice` describes the operations.
class AudioSource final : public Behaviour {
public:
    explicit AudioSource(Node& node);

    /// The first source on the stage, or null.
    static AudioSource* Find(const Stage& stage);

    void SetClip(std::shared_ptr<const AudioClip> clip) { Voice().SetClip(std::move(clip)); }
    std::shared_ptr<const AudioClip> Clip() const { return mVoice->Clip(); }

    void Play() { Voice().Play(); }
    void Pause() { Voice().Pause(); }
    void UnPause() { Voice().UnPause(); }
    void Stop() { Voice().Stop(); }
    bool IsPlaying() const { return Voice().IsPlaying(); }

    double Time() const { return Voice().Time(); }
    void SetTime(double seconds) { Voice().SetTime(seconds); }

private:
    void Update() override;
    void OnDisable() override;

    /// The voice, brought up to the engine time if no speaker moves it. So the order of a frame's steps is of no
    /// consequence.
    AudioVoice& Voice() const;
    std::int64_t EngineFrames() const;

    std::shared_ptr<AudioVoice> mVoice = std::make_shared<AudioVoice>();
    bool mHeard = false;
    mutable std::int64_t mMixedFrames;
};

}  // namespace harvelle
