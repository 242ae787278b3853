/*
 * Tests how scene lengths are fitted to music, from hand-worked cases to a comparison with an
 * exhaustive search. A song is a row of markers with a time, a weight and a flag for an early
 * ending, plus the indices of the marker it repeats from and of its outro. Soundtrack::Walk turns
 * it into intervals to play and weighted cuts, SceneFitter stretches scenes so that their
 * boundaries hit those cuts, and FitToMusic chooses among the soundtracks. Random songs and scenes
 * come from fixed seeds, so a failing round can be repeated.
 */
#include "scenes/scene_music_sync.h"

#include <gmock/gmock.h>

#include <numeric>

#include "foundation/records/music_data.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/video_data.h"
#include "platform/scene/random.h"
#include "scenes/soundtrack.h"

namespace harvelle {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using Scenes = std::vector<TimeRange>;

MusicData Music(MusicData::Markers markers, int repeat, int outro) {
    return {.mSequences = std::make_shared<MusicData::Markers>(std::move(markers)),
            .mRepeatSequenceId = repeat,
            .mFinalSequenceId = outro};
}

// Repeats from 4 s and has its outro at 16 s. The flag on the marker at 8 s lets the music jump
// from there to the outro.
const MusicData SONG = Music({{0, 0}, {4, 2}, {8, 1, true}, {12, 3}, {16, 0}, {20, 0}}, 1, 4);

double Length(const std::vector<TimeRange>& intervals) {
    double length = 0;
    for (const auto& [from, to] : intervals) length += to - from;
    return length;
}

/// Whole seconds everywhere make ties and exact fits common.
MusicData RandomMusic(Random& random) {
    // Four markers or more put the outro at index 2 or later, so the last Below gets at least 1.
    // The repeat marker ends up two or more places before the outro, as a usable song needs.
    MusicData::Markers markers(static_cast<size_t>(4 + random.Below(6)));
    for (int time = 0; auto& marker : markers) {
        marker = {static_cast<float>(time), random.Below(5), random.Below(3) == 0};
        time += 1 + random.Below(4);
    }
    const int outro = static_cast<int>(markers.size()) - 1 - random.Below(2);
    return Music(markers, random.Below(outro - 1), outro);
}

Scenes RandomScenes(Random& random, int most) {
    Scenes scenes(static_cast<size_t>(1 + random.Below(most)));
    for (auto& [from, to] : scenes) {
        from = 1 + random.Below(6);
        to = from + random.Below(6);
    }
    return scenes;
}

int WeightAt(const Soundtrack& track, double time) {
    for (const TimeWeight& cut : track.cuts) {
        // Cut times are sums of fractions, so they are matched with a tolerance.
        if (std::abs(cut.mTime - time) < 1e-4) return cut.mWeight;
    }
    return 0;
}

/// Tries every whole length of every scene. Negative when none fills the soundtrack.
int BestWeight(std::span<const TimeRange> scenes, const Soundtrack& track, double start = 0) {
    // Comparing for equality works because all times are whole seconds. The penalty is far larger
    // than any sum of weights here, so a branch that misses the end stays negative whatever it
    // hits on the way.
    if (scenes.empty()) return start == track.length ? 0 : -1'000'000;
    int best = -1'000'000;
    for (double end = start + scenes[0].mTimeFrom; end <= start + scenes[0].mTimeTo; ++end)
        best = std::max(best, WeightAt(track, end) + BestWeight(scenes.subspan(1), track, end));
    return best;
}

TEST(MusicFitting, EndsTheMusicEarlyToHitACut) {
    // Played in full, the song lasts 20 s and forces both scenes to 10, where there is no cut.
    // Leaving at 8 for the outro gives 8 + 4 = 12 s, which lets the first scene end on the cut at
    // 4.
    const auto two = SceneMusicSync::FitToMusic({{3, 10}, {3, 10}}, &SONG);
    EXPECT_THAT(two.mMusicIntervals, ElementsAre(TimeRange{0, 8}, TimeRange{16, 20}));
    EXPECT_THAT(two.mSceneDuration, ElementsAre(4, 8));
    EXPECT_THAT(SceneMusicSync::FitToMusic({{6, 12}}, &SONG).mSceneDuration, ElementsAre(12));
}

TEST(MusicFitting, EachSkippedEndingLengthensTheSoundtrack) {
    const auto walk = [](int skipped, double most) { return Soundtrack::Walk(SONG, {6, most}, skipped); };
    EXPECT_THAT(walk(1, 20)->intervals, ElementsAre(TimeRange{0, 20}));
    EXPECT_THAT(walk(1, 20)->cuts, ElementsAre(TimeWeight{4, 2}, TimeWeight{8, 1}));
    // The music plays to 12, returns to the repeat marker at 4 and runs to the end: 12 + 16 = 28
    // s. The cut at the jump has weight 2, from the marker jumped to, not the 3 of the marker at
    // 12.
    EXPECT_THAT(walk(2, 28)->intervals, ElementsAre(TimeRange{0, 12}, TimeRange{4, 20}));
    EXPECT_THAT(walk(2, 28)->cuts,
                ElementsAre(TimeWeight{4, 2}, TimeWeight{8, 1}, TimeWeight{12, 2}, TimeWeight{16, 1}));
    // The same walk needs 28 s, so a limit of 20 leaves no soundtrack.
    EXPECT_FALSE(walk(2, 20));
}

TEST(MusicFitting, SharesASpanEvenlyWithinTheMaxima) {
    // The minima take 5 of the 14 s. The spare 9 are shared equally, but the first scene can take
    // just 1, so the others get 4 each on top of 1 and 3.
    EXPECT_THAT(SceneFitter({{1, 2}, {1, 10}, {3, 10}}).FitTo(14, {})->durations, ElementsAre(2, 5, 7));
    // Where the minimum exceeds the maximum, the maximum wins: 5 here, which leaves 7.
    EXPECT_THAT(SceneFitter({{6, 5}, {1, 10}}).FitTo(12, {})->durations, ElementsAre(5, 7));
    EXPECT_THAT(SceneMusicSync::FitToMusic({{6, 5}}, &SONG).mSceneDuration, ElementsAre(5));
}

TEST(MusicFitting, OfEqualFitsTakesTheLatestCutAndTheShortestLastGroup) {
    const TimeWeight either[]{{4, 1}, {6, 1}};
    // Both 4 + 6 and 6 + 4 hit one cut of weight 1, and the later cut is preferred.
    EXPECT_THAT(SceneFitter({{1, 9}, {1, 9}}).FitTo(10, either)->durations, ElementsAre(6, 4));
    // With the cut at 4 alone, either one or two scenes could come before it. Two are chosen, 2 +
    // 2, which leaves a single scene in the last group.
    EXPECT_THAT(SceneFitter({{1, 9}, {1, 9}, {1, 9}}).FitTo(10, std::span(either, 1))->durations, ElementsAre(2, 2, 6));
}

TEST(MusicFitting, UnusableMarkersCountAsNoMusic) {
    const MusicData::Markers& good = *SONG.mSequences;
    // In order: no markers, a repeat index below 0, a repeat too close to the outro, an outro past
    // the last marker, an outro at the repeat, times that go back, equal times and nearly equal
    // times. The scenes then keep their minima.
    for (const MusicData& music :
         {Music({}, 0, 1), Music(good, -1, 4), Music(good, 3, 4), Music(good, 1, 6), Music(good, 0, 0),
          Music({{0}, {5}, {4}, {9}}, 0, 3), Music({{1}, {1}, {2}}, 0, 2), Music({{0}, {1e-9f}, {2}}, 0, 2)}) {
        const auto sync = SceneMusicSync::FitToMusic({{3, 10}, {4, 10}}, &music);
        EXPECT_THAT(sync.mMusicIntervals, IsEmpty());
        EXPECT_THAT(sync.mSceneDuration, ElementsAre(3, 4));
    }
}

TEST(MusicFitting, EndsWithThousandsOfCutsAndNoChanceToFinish) {
    // The song repeats one second with a weighted marker every half second, so 1200 s hold
    // thousands of cuts. Two scenes have one boundary between them and can hit just one, so a
    // longer soundtrack would only lower the share of cuts hit.
    const MusicData ticking = Music({{0, 1}, {0.5f, 1}, {1, 0}, {2, 0}}, 0, 3);
    const auto sync = SceneMusicSync::FitToMusic(Scenes(2, {600, 700}), &ticking);
    EXPECT_THAT(sync.mSceneDuration, ElementsAre(600, 600));
}

TEST(MusicFitting, FindsWhatABruteForceSearchFinds) {
    Random random(1);
    int withHits = 0;
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        const MusicData music = RandomMusic(random);
        const Scenes scenes = RandomScenes(random, 5);
        SceneFitter fitter(scenes);
        double bestRatio = -1;
        std::vector<TimeRange> bestIntervals;
        // Goes through the soundtracks from the least skipping upwards, until none fits the
        // scenes' total range.
        for (int skipped = 0; const auto track = Soundtrack::Walk(music, fitter.Total(), skipped); ++skipped) {
            const int weight = BestWeight(scenes, *track);
            const auto fit = fitter.FitTo(track->length, track->cuts);
            ASSERT_EQ(fit.has_value(), weight >= 0);
            int wanted = 0, hit = 0;
            for (const TimeWeight& cut : track->cuts) wanted += cut.mWeight;
            if (fit) {
                // Adds the weights up again from the durations, so the weight that the fitter
                // reports is not simply believed.
                for (double time = 0; const double duration : fit->durations) hit += WeightAt(*track, time += duration);
                EXPECT_EQ(fit->weight, weight);
                EXPECT_EQ(hit, weight);
            }
            // Compares the share of the weight that was hit. Requiring strictly more keeps the
            // earlier soundtrack on a tie, and starting at -1 lets the first one count even with
            // no hits.
            if (const double ratio = hit > 0 ? 1.0 * hit / wanted : 0; ratio > bestRatio) {
                bestRatio = ratio;
                bestIntervals = track->intervals;
            }
        }
        EXPECT_EQ(SceneMusicSync::FitToMusic(scenes, &music).mMusicIntervals, bestIntervals);
        withHits += bestRatio > 0;
    }
    // Guards the test itself: with too few rounds that hit a cut, the comparison would prove
    // little.
    EXPECT_GT(withHits, 200);
}

TEST(MusicFitting, LongVideosStayInBoundsAndFillTheirSoundtrack) {
    Random random(2);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        const MusicData music = RandomMusic(random);
        Scenes scenes = RandomScenes(random, 30);
        // Takes the minima off whole seconds. The exhaustive search could not handle these, so
        // this test checks just bounds and sums.
        for (TimeRange& scene : scenes) scene.mTimeFrom -= random.Value();
        const auto [intervals, durations] = SceneMusicSync::FitToMusic(scenes, &music);
        ASSERT_EQ(durations.size(), scenes.size());
        for (size_t i = 0; i < scenes.size(); ++i) {
            EXPECT_GE(durations[i], scenes[i].mTimeFrom);
            EXPECT_LE(durations[i], scenes[i].mTimeTo);
        }
        const double most = SceneFitter(scenes).Total().mTimeTo;
        // A soundtrack can be longer than all the scenes at their maxima, in which case the maxima
        // decide the sum.
        EXPECT_NEAR(std::reduce(durations.begin(), durations.end()), std::min(Length(intervals), most), 1e-4);
    }
}

TEST(SceneMusicSync, TakesEachScenesRangeFromTheCataloguesAndItsOwnTexts) {
    Services services;
    auto& defaults = Services::Emplace<SceneDataArray>();
    for (const char* name : {"Mini-scene-Dance", "Mini-scene-character-creator-face"})
        defaults.AddScene(std::make_shared<SceneData>(SceneData{.mSceneName = name}));
    Services::Emplace<MusicDataArray>().AddMusic(std::make_shared<MusicData>(Music({{0}, {90}, {91}}, 0, 2)));
    const SceneMusicSync sync([](std::string_view) { return 7; });

    VideoData video;
    video.mMusicId = 0;
    EXPECT_THAT(sync.GenerateSyncData(video).mMusicIntervals, IsEmpty());
    for (const int sceneId : {0, 0, 1, 99})
        video.GetSceneById(video.AddScene(std::make_shared<VideoData::Scene>()))->mSceneId = sceneId;
    video.mScenes[1]->mItems = {{.mText = std::string(60, 'x')}};
    // The music far outlasts the scenes, so they take their maxima. The 7 comes from the function
    // given to the constructor, and the unknown scene 99 gets 0.
    EXPECT_THAT(sync.GenerateSyncData(video).mSceneDuration, ElementsAre(10, 10, 7, 0));
    video.mMusicId = 42;
    // No music has the id 42, so the scenes take their minima. The 60 letters raise the second one
    // from 5 to 7.175.
    EXPECT_THAT(sync.GenerateSyncData(video).mSceneDuration, ElementsAre(5, DoubleNear(7.175, 1e-9), 0, 0));
}

}  // namespace
}  // namespace harvelle
