/*
 * Chooses how long each scene lasts and which stretches of music run under them. Catalogue rows
 * give the scenes a least and a most number of seconds; the fitter tries these ranges on one walk
 * through the music after another. The best-scoring walk supplies both the music intervals and the
 * durations.
 */
#include "scenes/scene_music_sync.h"

#include "foundation/records/music_data.h"
#include "foundation/records/scene_description.h"
#include "foundation/records/video_data.h"
#include "platform/system/log.h"
#include "scenes/soundtrack.h"

namespace harvelle {
namespace {

std::vector<double> EachAt(const std::vector<TimeRange>& scenes, double TimeRange::*bound) {
    std::vector<double> durations;
    for (const TimeRange& scene : scenes) durations.push_back(scene.*bound);
    return durations;
}

// With cuts weighing 3 and 1 and a fit of weight 3, the result is 0.75. A track without cut weight
// scores 0 instead of dividing by zero.
float HitRatio(const SceneFitter::Fit& fit, const Soundtrack& track) {
    std::int64_t wanted = 0;
    for (const TimeWeight& cut : track.cuts) wanted += cut.mWeight;
    return wanted == 0 ? 0 : static_cast<float>(fit.weight) / static_cast<float>(wanted);
}

}  // namespace

SceneMusicSync::VideoSyncData SceneMusicSync::GenerateSyncData(const VideoData& video) const {
    std::vector<Duration> scenes;
    for (const auto& scene : video.mScenes) {
        // Added before the row is looked up, so that the ranges stay in step with the video's
        // scenes even when a row is missing.
        Duration& range = scenes.emplace_back();
        if (const SceneDescription* row = scene->GetDescription())
            range = {row->GetCustomTimeFrom(*scene), row->m_TimeTo != 0 ? row->m_TimeTo : mTimelineLength(row->m_Name)};
    }
    const MusicDataArray* musics = MusicDataArray::GetInstance();
    return FitToMusic(scenes, musics ? musics->GetMusicById(video.mMusicId).get() : nullptr);
}

SceneMusicSync::VideoSyncData SceneMusicSync::FitToMusic(const std::vector<Duration>& scenes, const MusicData* music) {
    if (scenes.empty() || !music || !Soundtrack::CanWalk(*music)) return {{}, EachAt(scenes, &Duration::mTimeFrom)};

    SceneFitter fitter(scenes);
    VideoSyncData best;
    // Below 0, so that a first walk which hits no cut is still taken; the strict comparison then
    // keeps the earliest of equal walks.
    float bestRatio = -1;
    for (int skipped = 0; auto track = Soundtrack::Walk(*music, fitter.Total(), skipped); ++skipped) {
        auto fit = fitter.FitTo(track->length, track->cuts);
        if (!fit) {
            if (track->length <= fitter.Total().mTimeTo) Log::Debug("Not enough time for scenes, using max time");
            fit = SceneFitter::Fit{EachAt(scenes, &Duration::mTimeTo)};
        }
        if (const float ratio = HitRatio(*fit, *track); ratio > bestRatio) {
            best = {std::move(track->intervals), std::move(fit->durations)};
            bestRatio = ratio;
        }
    }
    return best;
}

}  // namespace harvelle
