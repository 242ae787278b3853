#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "scenes/scene_music_sync.h"
#include "scenes/scene_render.h"

namespace harvelle {

/// Plays the video being edited into one texture, each scene for the time that fits the music. It leaves the sound to
/// its user, who follows `SyncData`. Unavailable scenes are left out.
class FullVideoRender : public Tracked {
public:
    using FinishCallback = std::function<void()>;

    static constexpr Vec2i SIZE{960, 540};

    FullVideoRender(SceneRender& sceneRender, const SceneMusicSync& musicSync)
        : mSceneRender(sceneRender), mMusicSync(musicSync) {}

    /// Starts at the scheduler's next step; with nothing to play it calls back at once. With `pauseOnFinish` it still
    /// counts as playing after the last scene, so that the callback can seek.
    void Play(FinishCallback onFinish, bool pauseOnFinish);
    void Stop();
    /// False too while a scene waits for the scheduler's step.
    bool IsPlaying() const { return mPlaying; }

    /// A pause takes effect at the next step, and outlasts seeks, scene changes and `Play`.
    void Pause() { mPaused = true; }
    void Resume() { mPaused = false; }
    /// Ignored unless it is playing. A time beyond the end stops it.
    void SetTime(double seconds);

    /// Call it once a frame, after the scheduler's step.
    void Update();
    /// Stops, and lets go of the texture for good.
    void Delete();

    const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return mRenderTexture; }
    double CurrentTime() const { return mCurrentTime; }
    double TotalDuration() const { return mScenes.empty() ? 0 : mScenes.back().End(); }
    /// Has a duration for each scene of the video, the unavailable ones too.
    const SceneMusicSync::VideoSyncData& SyncData() const { return mSyncData; }

private:
    struct TimedScene {
        std::shared_ptr<const VideoData::Scene> scene;
        double start;
        double duration;

        double End() const { return start + duration; }
    };

    void PlayScene(size_t index, double offset);
    void OnRenderStart(double offset);
    void OnPlaybackFinish();

    SceneRender& mSceneRender;
    const SceneMusicSync& mMusicSync;
    std::shared_ptr<RenderTexture> mRenderTexture = std::make_shared<RenderTexture>(SIZE);
    SceneMusicSync::VideoSyncData mSyncData;
    std::vector<TimedScene> mScenes;
    size_t mCurrentScene = 0;
    /// The scene whose render is queued or running.
    std::shared_ptr<const VideoData::Scene> mData;
    Ref<Timeline> mTimeline;
    double mCurrentTime = 0;
    bool mPlaying = false;
    bool mPaused = false;
    bool mPauseOnFinish = false;
    FinishCallback mOnFinishVideoCallback;
};

}  // namespace harvelle
