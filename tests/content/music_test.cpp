/*
 * Decodes tracks of the shipped music catalogue and holds their sound against the marker times
 * stored with them. LoadTrack turns a catalogue position into markers and mono samples, Track cuts
 * windows out of those samples by time, and Level and Brightness reduce a window to decibels,
 * which the parameterised test compares with fixed thresholds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <vector>

#include "foundation/records/music_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/system/files.h"

namespace harvelle {
namespace {

constexpr double SAMPLE_RATE = 44100;

/// A track of the shipped catalogue, decoded to one channel.
struct Track {
    std::vector<double> mMarkers;
    std::vector<float> mSamples;

    double Length() const { return static_cast<double>(mSamples.size()) / SAMPLE_RATE; }

    // Both ends are clamped to the sample count, so a window that runs past the end comes back
    // shorter or empty. Times must not be negative, and from must not exceed to, or the unsigned
    // length would wrap.
    std::span<const float> Between(double from, double to) const {
        const auto index = [&](double time) {
            return std::min(static_cast<size_t>(time * SAMPLE_RATE), mSamples.size());
        };
        return std::span(mSamples).subspan(index(from), index(to) - index(from));
    }
};

Track LoadTrack(int position) {
    const auto catalogue =
        MusicDataArray::LoadFromString(ReadFile(ContentFolder() / MusicDataArray::FILE_NAME).value());
    const MusicData& music = *catalogue->mMusics.at(position);
    Track track;
    for (const auto& marker : *music.mSequences) track.mMarkers.push_back(marker.mTime);

    const auto clip = DecodeMp3(ReadFile(ContentFolder() / music.AudioFile()).value());
    // Later code depends on both conditions: the loop below averages interleaved pairs, and Track
    // converts seconds to indices with SAMPLE_RATE.
    if (!clip || clip->Channels() != 2 || clip->Frequency() != SAMPLE_RATE) {
        throw std::runtime_error(music.AudioFile() + " is not a stereo MP3 at 44.1 kHz");
    }
    for (size_t i = 0; i < clip->Samples().size(); i += 2) {
        track.mSamples.push_back((clip->Samples()[i] + clip->Samples()[i + 1]) / 2);
    }
    return track;
}

double Decibels(double energy, size_t count) {
    // The tiny addend keeps digital silence finite, at -120 dB. A constant 0.5 has a mean energy
    // of 0.25 and gives about -6 dB.
    return 10 * std::log10(energy / static_cast<double>(count) + 1e-12);
}

double Level(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return Decibels(energy, samples.size());
}

/// The level of the differences between samples, in which an attack stands out from notes that ring on.
double Brightness(std::span<const float> samples) {
    double energy = 0;
    for (size_t i = 1; i < samples.size(); ++i) energy += std::pow(samples[i] - samples[i - 1], 2);
    return Decibels(energy, samples.size());
}

class MusicTest : public testing::TestWithParam<int> {};

TEST_P(MusicTest, FitsItsMarkers) {
    const Track track = LoadTrack(GetParam());
    const double end = track.mMarkers.back();
    ASSERT_GE(track.Length(), end);
    EXPECT_LE(track.Length(), end + 0.5);

    for (double time = 0; time < end - 2; time += 0.25) {
        EXPECT_GT(Level(track.Between(time, time + 0.25)), -45) << "silence at " << time << " s";
    }
    EXPECT_LT(Level(track.Between(end - 0.1, end)), -55) << "the last chord has not died away";

    constexpr double ATTACK = 0.06;
    // Skips the first and the last marker, so a track needs at least two.
    for (const double marker : std::span(track.mMarkers).subspan(1, track.mMarkers.size() - 2)) {
        const double before = Brightness(track.Between(marker - ATTACK, marker));
        const double after = Brightness(track.Between(marker, marker + ATTACK));
        EXPECT_GT(after - before, 2) << "no note starts at " << marker << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MusicTest, testing::Range(0, 4));

}  // namespace
}  // namespace harvelle
