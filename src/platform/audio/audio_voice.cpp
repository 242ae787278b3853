/*
 * Mixes one clip with short fades. The current head rises in level while playing; a pause, stop or
 * jump leaves a copy of it in mFading to fall silent, while the head itself starts again from
 * level 0. Public methods take the mutex, and FadeOut and Rewind rely on their caller holding it,
 * since it is not recursive.
 */
#include "platform/audio/audio_voice.h"

#include <algorithm>
#include <cmath>

namespace harvelle {
namespace {

/// A mono clip sounds on both sides.
StereoFrame FrameAt(const AudioClip& clip, double position) {
    const auto channels = static_cast<size_t>(clip.Channels());
    const auto before = static_cast<size_t>(position);
    // The last frame has no successor and is blended with itself.
    const size_t after = std::min(before + 1, clip.Frames() - 1);
    const auto fraction = static_cast<float>(position - static_cast<double>(before));
    const auto sample = [&](size_t channel) {
        return std::lerp(clip.Samples()[before * channels + channel], clip.Samples()[after * channels + channel],
                         fraction);
    };
    return {sample(0), sample(channels > 1 ? 1 : 0)};
}

}  // namespace

bool AudioVoice::Head::MixInto(std::span<StereoFrame> mix, int fade) {
    // Clip frames per mixed frame: a clip at 22050 moves by 0.5, so every second output falls
    // between two samples.
    const double step = static_cast<double>(clip->Frequency()) / MIX_FREQUENCY;
    const auto end = static_cast<double>(clip->Frames());
    for (StereoFrame& out : mix) {
        // A full fade takes 256 frames, about 5.8 ms. Past the clip's end the level drops straight
        // to 0.
        level = frame < end ? std::clamp(level + fade, 0, FADE_FRAMES) : 0;
        if (level == 0) return false;
        const float gain = static_cast<float>(level) / FADE_FRAMES;
        const StereoFrame sound = FrameAt(*clip, frame);
        out.left += sound.left * gain;
        out.right += sound.right * gain;
        frame += step;
    }
    return true;
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    const std::scoped_lock lock(mMutex);
    Rewind();
    // The old clip leaves through the parameter, which is destroyed after the lock is released.
    mHead.clip.swap(clip);
}

std::shared_ptr<const AudioClip> AudioVoice::Clip() const {
    const std::scoped_lock lock(mMutex);
    return mHead.clip;
}

void AudioVoice::Play() {
    const std::scoped_lock lock(mMutex);
    if (mHead.clip) mState = State::Playing;
}

void AudioVoice::Pause() {
    const std::scoped_lock lock(mMutex);
    if (mState != State::Playing) return;
    FadeOut();
    mState = State::Paused;
}

void AudioVoice::UnPause() {
    const std::scoped_lock lock(mMutex);
    if (mState == State::Paused) mState = State::Playing;
}

void AudioVoice::Stop() {
    const std::scoped_lock lock(mMutex);
    Rewind();
}

bool AudioVoice::IsPlaying() const {
    const std::scoped_lock lock(mMutex);
    return mState == State::Playing;
}

double AudioVoice::Time() const {
    const std::scoped_lock lock(mMutex);
    return mHead.clip ? mHead.frame / mHead.clip->Frequency() : 0;
}

void AudioVoice::SetTime(double seconds) {
    const std::scoped_lock lock(mMutex);
    if (!mHead.clip || std::isnan(seconds)) return;
    FadeOut();
    // The clip's very end is allowed; there the next mix finds no frame and rewinds.
    mHead.frame = std::round(std::clamp(seconds, 0.0, mHead.clip->Length()) * mHead.clip->Frequency());
}

bool AudioVoice::MixInto(std::span<StereoFrame> mix) {
    const std::scoped_lock lock(mMutex);
    // The level is 0 by now, so Rewind adds no fading copy.
    if (mState == State::Playing && !mHead.MixInto(mix, +1)) Rewind();
    bool sounds = mState == State::Playing;
    // Uses |= rather than a short-circuiting or, since each head must be mixed. Finished heads
    // stay listed until ReleaseFaded.
    for (Head& head : mFading) sounds |= head.MixInto(mix, -1);
    return sounds;
}

void AudioVoice::ReleaseFaded() {
    const std::scoped_lock lock(mMutex);
    std::erase_if(mFading, [](const Head& head) { return head.level == 0; });
}

void AudioVoice::FadeOut() {
    if (mHead.level > 0) mFading.push_back(mHead);
    mHead.level = 0;
}

void AudioVoice::Rewind() {
    FadeOut();
    mState = State::Stopped;
    mHead.frame = 0;
}

}  // namespace harvelle
