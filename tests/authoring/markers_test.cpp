/*
 * Checks how an Audition cuts a music into segments, splices its samples and lists its beats, and
 * how edits keep the repeat and final markers in place. All tests start from a fresh copy of the
 * same seven markers and compare exact times, which small whole and binary fractions allow.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "authoring/markers/audition.h"
#include "authoring/markers/marker_edits.h"
#include "foundation/records/music_data.h"
#include "platform/audio/audio_clip.h"

namespace harvelle {
namespace {

using Segments = std::vector<Audition::TimeSegment>;
using testing::ElementsAre;

/// It repeats from 3 s, may finish at 5 s, ends its body at 8 s, and has its ending from 9 s.
MusicData Music() {
    // An entry is a time, a weight and whether the music may finish there. The body ends at the
    // marker before the final one, so at marker 4.
    MusicData music{.mRepeatSequenceId = 1, .mFinalSequenceId = 5};
    *music.mSequences = {{1}, {3, 2}, {5, 4, true}, {6, 1}, {8}, {9, 3}, {11}};
    return music;
}

TEST(Audition, CutsTheMusicAsASoundtrackWould) {
    const struct {
        const char* name;
        int finish;
        bool loop;
        Segments segments;
        float markerTime;
    } cases[]{
        {"on to the next chance to finish", 1, false, {{1, 5}, {9, 11}}, 2},
        {"past the last chance", 3, false, {{1, 11}}, 5},
        {"the last marker", 7, false, {{1, 11}}, 10},
        {"round, and then out", 2, true, {{1, 8}, {3, 5}, {9, 11}}, 9},
        {"round to the very end", 5, true, {{1, 8}, {3, 11}}, 13},
        {"round, from before the repeat marker", 0, true, {{1, 8}, {3, 11}}, 5},
    };
    for (const auto& [name, finish, loop, segments, markerTime] : cases) {
        const Audition audition(Music(), finish, loop);
        EXPECT_EQ(audition.segments, segments) << name;
        EXPECT_EQ(audition.markerTime, markerTime) << name;
    }
}

TEST(Audition, SplicesWholeFramesAndBeatsAtEveryMarkerItPasses) {
    // Two stereo frames a second, whose samples count up; the file ends before the last marker.
    std::vector<float> samples(40);
    std::iota(samples.begin(), samples.end(), 0.f);
    MusicData music = Music();
    music.mSequences->front().mTime = 2.25f;  // half way between frames 4 and 5

    const Audition audition(music, 2, false);
    const auto clip = audition.Splice(AudioClip(samples, 2, 2));
    // Frame 4 starts with sample 8, so the half-way time is rounded down. The first cut ends
    // before frame 10, at 5 s; the ending starts at frame 18 and stops with the file at 10 s, not
    // at the marker at 11 s.
    EXPECT_THAT(clip->Samples(), ElementsAre(8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 36, 37, 38, 39));
    // The ending starts 5 - 2.25 = 2.75 s in. There the final marker's weight of 3 counts, not the
    // 4 of the marker that was left.
    EXPECT_EQ(audition.beats, (std::vector<Audition::Beat>{{0, 0}, {0.75f, 2}, {2.75f, 3}}));
    EXPECT_EQ(audition.maxWeight, 3);
}

TEST(Audition, RefusesMarkersThatCannotBePlayed) {
    // In turn: markers out of order, a negative time, no markers, a final marker before the repeat
    // marker, and a repeat marker past the last index, 6.
    const std::function<void(MusicData&)> faults[]{
        [](MusicData& music) { music.mSequences->at(3).mTime = 2; },
        [](MusicData& music) { music.mSequences->at(0).mTime = -1; },
        [](MusicData& music) { music.mSequences->clear(); },
        [](MusicData& music) { music.mFinalSequenceId = 0; },
        [](MusicData& music) { music.mRepeatSequenceId = 7; },
    };
    for (const auto& spoil : faults) {
        MusicData music = Music();
        spoil(music);
        EXPECT_THROW(Audition(music, 1, true), std::runtime_error);
    }
}

TEST(MarkerEdits, KeepTheRepeatAndFinalMarkers) {
    MusicData music = Music();
    // Compares times, since indexes shift with each insertion and deletion.
    const auto roles = [&] {
        return std::pair(music.mSequences->at(music.mRepeatSequenceId).mTime,
                         music.mSequences->at(music.mFinalSequenceId).mTime);
    };
    // Before the first marker, on an existing one, and after the last.
    for (const float outside : {0.5f, 3.f, 12.f}) EXPECT_FALSE(InsertMarker(music, outside));
    for (const float inside : {2.f, 8.5f, 10.f}) EXPECT_TRUE(InsertMarker(music, inside));
    EXPECT_TRUE(std::ranges::is_sorted(*music.mSequences, {}, &MusicData::SequenceEntry::mTime));
    EXPECT_EQ(roles(), std::pair(3.f, 9.f));

    DeleteMarker(music, 3);
    EXPECT_EQ(roles(), std::pair(3.f, 9.f));
    DeleteMarker(music, music.mRepeatSequenceId);
    DeleteMarker(music, music.mFinalSequenceId);
    // A deleted role passes to the marker before it: from 3 s to 2 s, and from 9 s to 8.5 s.
    EXPECT_EQ(roles(), std::pair(2.f, 8.5f));
    DeleteMarker(music, 0);
    DeleteMarker(music, 0);
    // The repeat marker was the first by then, with none before it, so the role went to the one
    // after it, at 6 s.
    EXPECT_EQ(roles(), std::pair(6.f, 8.5f));

    // In 9 s, a marker 5 s from the end would lie at 4 s, before the one at 5 s.
    EXPECT_THROW(ResetMarkers(music, 9), std::runtime_error);
    EXPECT_EQ(roles(), std::pair(6.f, 8.5f));
}

}  // namespace
}  // namespace harvelle
