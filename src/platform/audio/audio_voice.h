#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace harvelle {

/// One moment of the mixed sound.
struct StereoFrame {
    float left = 0, right = 0;
};

/// Plays one clip into a mix. Every start, stop and jump fades over a few milliseconds, so none of them clicks.
/// One thread may mix while another controls it.
class AudioVoice {
public:
    static constexpr int MIX_FREQUENCY = 44100;
    static constexpr int FADE_FRAMES = 256;

    /// Stops, and takes another clip or none.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> Clip() const;

    /// Plays on from the current time. At the clip's end the voice stops.
    void Play();
    void Pause();
    /// Plays on only when paused.
    void UnPause();
    /// Also goes back to the start.
    void Stop();
    bool IsPlaying() const;

    /// Seconds into the clip.
    double Time() const;
    /// Goes to the nearest frame within the clip, whether playing or not.
    void SetTime(double seconds);

    /// Adds the next frames to `mix`. False when nothing more will sound until the voice is played again.
    bool MixInto(std::span<StereoFrame> mix);
    /// Lets go of the clips that have faded out, which would take the mixing thread too long.
    void ReleaseFaded();

private:
    enum class State { Stopped, Playing, Paused };

    /// A place in a clip, and how loud it sounds.
    struct Head {
        std::shared_ptr<const AudioClip> clip;
        double frame = 0;
        int level = 0;  ///< from 0 to `FADE_FRAMES`

        /// Moves the level by `fade` with each frame. False once the clip or the fade-out has ended.
        bool MixInto(std::span<StereoFrame> mix, int fade);
    };

    /// Leaves what sounds now to die away by itself.
    void FadeOut();
    void Rewind();

    mutable std::mutex mMutex;
    State mState = State::Stopped;
    Head mHead;
    std::vector<Head> mFading;
};

}  // namespace harvelle
