/*
 * Tests sound at three levels: the frames that an AudioVoice mixes, the time that an AudioSource
 * reports with and without a device, and the decoding of MP3 data. Tone supplies a cosine whose
 * value at a given second can be computed, so seeks can be checked exactly and a cut shows as a
 * large step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/audio/speaker.h"
#include "platform/scene/stage.h"
#include "platform/system/files.h"
#include "platform/system/services.h"
#include "support/captured_log.h"

namespace harvelle {
namespace {

constexpr int RATE = AudioVoice::MIX_FREQUENCY;
constexpr double PITCH = 50;

double Wave(double seconds) {
    return std::cos(2 * std::numbers::pi * PITCH * seconds);
}

/// It starts at its peak, where a cut clicks most. A second channel is the first upside down.
std::shared_ptr<const AudioClip> Tone(int seconds, int channels = 1, int frequency = RATE) {
    std::vector<float> samples;
    for (int frame = 0; frame < seconds * frequency; ++frame) {
        const auto sample = static_cast<float>(Wave(static_cast<double>(frame) / frequency));
        samples.push_back(sample);
        if (channels == 2) samples.push_back(-sample);
    }
    return std::make_shared<const AudioClip>(std::move(samples), channels, frequency);
}

TEST(AudioVoiceTest, SeeksExactlyAtAnyFrequency) {
    for (const auto& [channels, frequency] : {std::pair{1, RATE}, {2, RATE}, {2, 8000}}) {
        AudioVoice voice;
        voice.SetClip(Tone(2, channels, frequency));
        voice.SetTime(1.234);
        voice.Play();
        std::vector<StereoFrame> mix(1001);
        voice.MixInto(mix);

        // A seek lands on the clip's nearest frame, number 9872 at 8000 Hz, and the last of the
        // 1001 mixed frames lies 1000 steps later. The value expected is at full volume, so any
        // fade-in must be over by then.
        const double expected = Wave(std::round(1.234 * frequency) / frequency + 1000.0 / RATE);
        EXPECT_NEAR(mix.back().left, expected, 5e-4);
        EXPECT_NEAR(mix.back().right, channels == 2 ? -expected : expected, 5e-4);
    }
}

TEST(AudioVoiceTest, NothingClicks) {
    AudioVoice voice;
    voice.SetClip(Tone(2));
    // The seek to 1.01 seconds is half a wave off, a jump from peak to trough unless it is faded.
    const std::function<void()> changes[] = {
        [&] { voice.Play(); },    [&] { voice.SetTime(1 + 0.5 / PITCH); }, [&] { voice.Pause(); },
        [&] { voice.UnPause(); }, [&] { voice.SetClip(Tone(1)); },         [&] { voice.Play(); },
        [&] { voice.Stop(); },
    };
    // Whole waves let each fade finish and cut at a peak; the short blocks cut into a fade.
    for (const size_t block : {static_cast<size_t>(RATE / PITCH), size_t{100}}) {
        std::vector<StereoFrame> mix(block * std::size(changes) + AudioVoice::FADE_FRAMES);
        std::span rest(mix);
        for (const auto& change : changes) {
            change();
            voice.MixInto(rest.first(block));
            voice.ReleaseFaded();
            rest = rest.subspan(block);
        }
        // The spare FADE_FRAMES at the end leave room for the fade after Stop, so nothing may be
        // left to sound.
        EXPECT_FALSE(voice.MixInto(rest));

        float previous = 0;
        float largestStep = 0;
        for (const StereoFrame& frame : mix) {
            // The first step is taken from silence, so an unfaded start at the peak would show as
            // a step of 1.
            largestStep = std::max(largestStep, std::abs(frame.left - std::exchange(previous, frame.left)));
        }
        EXPECT_GT(largestStep, 0);
        EXPECT_LT(largestStep, 0.02);
        EXPECT_EQ(previous, 0);
    }
}

class AudioSourceTest : public testing::Test {
protected:
    ~AudioSourceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioSource& AddSource(const char* driver) {
        // SDL reads this variable when its audio starts, so it must be set before the Speaker is
        // made. The destructor clears it for later tests.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Services::Emplace<Speaker>();
        return mStage.Root().AddChild("Music").Add<AudioSource>();
    }

    CapturedLog mLog;
    Services mServices;
    Clock mClock;
    Stage mStage{mClock};
};

TEST_F(AudioSourceTest, WithoutADeviceItsTimeFollowsTheEngineClock) {
    AudioSource& source = AddSource("none");
    EXPECT_EQ(AudioSource::Find(mStage), &source);
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "there is no clip";

    source.SetClip(Tone(3));
    // The 10 seconds skipped while nothing plays must not show up in the source's time.
    mClock.Skip(10);
    source.SetTime(0.5);
    source.Play();
    for (int frame = 0; frame < 60; ++frame) mStage.RunFrame(1.0 / 60);
    EXPECT_DOUBLE_EQ(source.Time(), 1.5);

    source.Pause();
    // This second passes while paused and doesn't count: 1.5 plus the next one gives 2.5.
    mStage.RunFrame(1);
    source.UnPause();
    mStage.RunFrame(1);
    EXPECT_DOUBLE_EQ(source.Time(), 2.5);

    // 2.5 plus 1 is past the end of the 3 second clip, so the source stops and rewinds, and
    // UnPause doesn't revive it.
    mStage.RunFrame(1);
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying()) << "it has run to its end";
    EXPECT_EQ(source.Time(), 0);

    source.SetTime(1e300);
    EXPECT_EQ(source.Time(), 3);
    // A weak pointer doesn't keep the clip alive, so it shows whether the source has let go by the
    // next frame.
    const std::weak_ptr clip = source.Clip();
    source.SetClip(nullptr);
    mStage.RunFrame(1.0 / 60);
    EXPECT_TRUE(clip.expired());
}

TEST_F(AudioSourceTest, WithADeviceItsTimeFollowsTheDevice) {
    AudioSource& source = AddSource("dummy");
    source.SetClip(Tone(20));
    source.Play();
    // No frame runs here, so the engine clock stands still and the device must move the time. It
    // gets at least 50 seconds.
    for (int tries = 0; tries < 10'000 && source.Time() == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(source.Time(), 0);
}

// A file cut off at 60,000 bytes still decodes, but a hole of 5,000 bytes in its middle makes the
// decoder refuse it all instead of returning the part before.
TEST(Mp3Test, DamagedFilesGiveNoClip) {
    const std::string good = ReadFile(ContentFolder() / "Music/HappyDreams.mp3").value().substr(0, 60'000);
    ASSERT_TRUE(DecodeMp3(good));
    std::string holed = good;
    holed.replace(30'000, 5'000, 5'000, 'x');
    for (const std::string& bytes : {std::string(), std::string(9'000, '\xff'), good.substr(0, 100), holed}) {
        EXPECT_FALSE(DecodeMp3(bytes)) << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace harvelle
