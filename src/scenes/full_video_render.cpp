/*
 * Plays the available scenes of the current video one after another, each as its own render. Play
 * lays them out on one time axis and queues the first. The start callback then takes hold of the
 * timeline, and the finish callback queues the next scene or ends playback. PlayScene stops the
 * old scene first, so mData holds one render at a time.
 */
#include "scenes/full_video_render.h"

#include <algorithm>
#include <utility>

#include "platform/animation/timeline.h"
#include "platform/scene/stage.h"

namespace harvelle {

void FullVideoRender::Play(FinishCallback onFinish, bool pauseOnFinish) {
    Stop();
    mOnFinishVideoCallback = std::move(onFinish);
    mPauseOnFinish = pauseOnFinish;
    mCurrentTime = 0;
    mScenes.clear();

    const SequenceBuilder& builder = mSceneRender.Builder();
    const auto video = builder.Host().GetCurrentVideo();
    mSyncData = video ? mMusicSync.GenerateSyncData(*video) : SceneMusicSync::VideoSyncData();
    for (size_t i = 0; i < mSyncData.mSceneDuration.size(); ++i) {
        // A skipped scene leaves no gap, because each start is the end of the last scene kept.
        // Durations 2, 3 and 4 with the second unavailable give starts 0 and 2 and a total of 6.
        if (!builder.IsAvailable(*video->mScenes[i])) continue;
        mScenes.push_back({video->mScenes[i], TotalDuration(), mSyncData.mSceneDuration[i]});
    }

    if (!mScenes.empty()) {
        PlayScene(0, 0);
    } else if (const FinishCallback finish = mOnFinishVideoCallback) {
        finish();
    }
}

void FullVideoRender::Stop() {
    if (const auto scene = std::exchange(mData, nullptr)) mSceneRender.RemoveRender(*scene);
    mPlaying = false;
    mTimeline = nullptr;
}

void FullVideoRender::SetTime(double seconds) {
    if (!mPlaying) return;
    Stop();
    mCurrentTime = std::max(seconds, 0.0);
    // A time exactly on a cut belongs to the earlier scene. With scenes from 0 to 2 and from 2 to
    // 5, 2 seeks to the end of the first, and 2.5 to 0.5 in the second.
    const auto scene = std::ranges::lower_bound(mScenes, mCurrentTime, {}, &TimedScene::End);
    if (scene != mScenes.end()) PlayScene(static_cast<size_t>(scene - mScenes.begin()), mCurrentTime - scene->start);
}

void FullVideoRender::Update() {
    if (!mTimeline) return;
    const TimedScene& scene = mScenes[mCurrentScene];
    mCurrentTime = scene.start + std::min(mTimeline->Time(), scene.duration);
    mPaused ? mTimeline->Pause() : mTimeline->Resume();
}

void FullVideoRender::Delete() {
    Stop();
    mRenderTexture = nullptr;
}

void FullVideoRender::PlayScene(size_t index, double offset) {
    Stop();
    mCurrentScene = index;
    mData = mScenes[index].scene;
    const Ref self(this);
    mSceneRender.AddRender(
        mData, mScenes[index].duration, mRenderTexture, /*showAlways=*/true, /*loop=*/false,
        [self, offset] {
            if (self) self->OnRenderStart(offset);
        },
        [self] {
            if (self) self->OnPlaybackFinish();
        });
}

void FullVideoRender::OnRenderStart(double offset) {
    mPlaying = true;
    mTimeline = mSceneRender.Builder().Player().GetTimeline();
    mTimeline->SetTime(offset);
}

void FullVideoRender::OnPlaybackFinish() {
    const Ref<Timeline> ended = std::exchange(mTimeline, nullptr);
    // This render is over, so a Stop from here on must find nothing to remove.
    mData = nullptr;
    if (mCurrentScene + 1 < mScenes.size()) {
        // The music does not wait for a frame to end. What has passed since the cut therefore goes to the next scene,
        // or the pictures would fall behind a little more with each one.
        const double thisFrame = mPaused ? 0 : ended->GetNode().GetStage().GetClock().DeltaTime();
        // A 2 second scene whose timeline stands at 2.01 in a frame of 0.02 starts the next one at
        // 0.03.
        PlayScene(mCurrentScene + 1, std::max(ended->Time() + thisFrame - mScenes[mCurrentScene].duration, 0.0));
        return;
    }
    mCurrentTime = TotalDuration();
    if (!mPauseOnFinish) Stop();
    // A copy, because the callback may play again.
    if (const FinishCallback finished = mOnFinishVideoCallback) finished();
}

}  // namespace harvelle
