#pragma once

#include <functional>

#include "scenes/play_list.h"

namespace harvelle {

struct MusicData;
struct VideoData;

/// Fits the lengths of a video's scenes to its music, and the music to the scenes.
class SceneMusicSync {
public:
    using Duration = TimeRange;
    /// The seconds of a scene's timeline, or 0. It is asked only for scenes whose catalogue row has no maximum.
    using TimelineLength = std::function<double(std::string_view sceneName)>;

    struct VideoSyncData {
        /// The parts of the music file that make the soundtrack, in playing order; none without music.
        std::vector<Duration> mMusicIntervals;
        /// One for each scene of the video.
        std::vector<double> mSceneDuration;
    };

    explicit SceneMusicSync(TimelineLength timelineLength) : mTimelineLength(std::move(timelineLength)) {}

    /// A scene that the catalogues do not know lasts 0 seconds.
    VideoSyncData GenerateSyncData(const VideoData& video) const;

    /// Of all soundtracks that the scenes can fill, takes the one on which they hit the largest share of the wanted
    /// cuts' weight. Without a usable music every scene gets its least; when the music is too long, its most.
    static VideoSyncData FitToMusic(const std::vector<Duration>& scenes, const MusicData* music);

private:
    TimelineLength mTimelineLength;
};

}  // namespace harvelle
