/*
 * Turns queued requests into pictures by lending a scene and its camera to one request at a time.
 * A frame step first lets the shared player advance, then frees stills that have had their frames
 * and starts what waits in the queues. Stills bypass the player's list, while a playback loads its
 * own and is released by the finish callback. The entries are built in the constructor, and that
 * callback relies on them staying in place.
 */
#include "scenes/scene_render.h"

#include <algorithm>

#include "foundation/records/scene_list.h"
#include "platform/render/camera.h"

namespace harvelle {
namespace {

constexpr int STILL_FRAMES = 2;
constexpr float SCENE_SPACING = 100;

}  // namespace

SceneRender::SceneRender(const SequenceBuilder& builder)
    : mBuilder(builder), mCameras(builder.Player().GetNode().Parent()->Require("SceneCameras")) {
    for (size_t index = 0; const SceneDescription& row : SceneList::Scenes()) AddScene(row.m_Name, index++);
}

void SceneRender::AddScene(const std::string& name, size_t index) {
    Node* scene = mBuilder.Player().GetNode().Find(name);
    if (!scene || name.find("character-creator") != std::string::npos) return;

    Node& cameraObject = mCameras.Require("SceneCamera").Copy(mCameras);
    for (Node* object : {scene, &cameraObject}) {
        // Scene and camera share a position: index 0 lies at y = -100, index 2 at y = -300.
        // Skipped rows leave their place empty.
        object->SetPosition({0, -SCENE_SPACING * static_cast<float>(index + 1)});
        object->SetActive(false);
    }
    auto& camera = cameraObject.Require<Camera>();
    camera.SetScope(*scene);
    mPendingRenders.push_back({scene, &camera});
}

void SceneRender::AddRender(std::shared_ptr<const VideoData::Scene> scene, double duration,
                            const std::shared_ptr<RenderTexture>& texture, bool showAlways, bool loop,
                            Callback onRenderStart, Callback onPlaybackFinish) {
    PendingRenders* renders = Find(*scene);
    if (!renders) return;
    renders->mRenderQueue.push_back(
        {std::move(scene), duration, texture, showAlways, loop, std::move(onRenderStart), std::move(onPlaybackFinish)});
}

void SceneRender::AddRender(SceneData& scene, const std::shared_ptr<RenderTexture>& texture, bool showAlways) {
    if (const auto video = mBuilder.Host().GetCurrentVideo()) {
        AddRender(std::make_shared<VideoData::Scene>(scene, *video), 0, texture, showAlways, /*loop=*/true);
    }
}

void SceneRender::RemoveRender(const VideoData::Scene& scene) {
    PendingRenders* renders = Find(scene);
    if (!renders) return;
    const auto isItsPlayback = [&](const auto& request) {
        // Compares the object, not its content: an equal copy of the scene does not match.
        return request.mShowAlways && request.mData.get() == &scene;
    };
    const bool wasQueued = std::erase_if(renders->mRenderQueue, isItsPlayback) > 0;
    // If the request was still queued, what is showing belongs to another one and stays, unless it
    // shows this same object.
    if (!wasQueued || renders->mShown.get() == &scene) Release(*renders);
}

void SceneRender::Update() {
    // If the player ended a playback only after this step, the next one would start a frame late.
    if (std::ranges::any_of(mPendingRenders, [this](const auto& renders) { return OwnsPlayer(renders); })) {
        mBuilder.Player().ProcessScenesSequence();
    }
    for (PendingRenders& renders : mPendingRenders) UpdateRender(renders);
}

bool SceneRender::AllRendersFinished() const {
    return std::ranges::count(mPendingRenders, PendingRenders::State::Still, &PendingRenders::mState) == 0;
}

SceneRender::PendingRenders* SceneRender::Find(const VideoData::Scene& scene) {
    const SceneDescription* row = scene.GetDescription();
    const auto found = std::ranges::find_if(
        mPendingRenders, [row](const PendingRenders& renders) { return row && renders.mScene->Name() == row->m_Name; });
    return found == mPendingRenders.end() ? nullptr : &*found;
}

void SceneRender::UpdateRender(PendingRenders& renders) {
    using enum PendingRenders::State;
    // A still starts with a wait of 2: the next step lowers it to 1 and leaves the still up, the
    // one after reaches 0 and frees it.
    if (renders.mState == Playback || (renders.mState == Still && --renders.mWaitTime > 0)) return;

    // Switching the scene off between two requests makes each begin from a fresh timeline.
    if (renders.mState == Still) Release(renders);
    while (!renders.mRenderQueue.empty()) {
        // Taken out of the queue before it starts, because its callbacks may add or remove
        // requests.
        const PendingRenderData request = std::move(renders.mRenderQueue.front());
        renders.mRenderQueue.pop_front();
        if (Start(renders, request)) return;
    }
}

bool SceneRender::Start(PendingRenders& renders, const PendingRenderData& request) {
    auto texture = request.mTexture.lock();
    if (!texture || !mBuilder.Host().GetCurrentVideo() || !mBuilder.IsAvailable(*request.mData)) return false;

    renders.mShown = request.mData;
    renders.mCamera->SetTarget(std::move(texture));
    renders.mCamera->GetNode().SetActive(true);
    if (request.mShowAlways) {
        StartPlayback(renders, request);
    } else {
        renders.mState = PendingRenders::State::Still;
        renders.mWaitTime = STILL_FRAMES;
        mBuilder.DrawStill(*request.mData);
    }
    return true;
}

void SceneRender::StartPlayback(PendingRenders& renders, const PendingRenderData& request) {
    renders.mState = PendingRenders::State::Playback;
    // The callback copies the finish function, since the request does not outlive this step. It
    // releases the entry first, so the finish function finds it idle and can queue or withdraw
    // requests.
    mBuilder.PlayCustomScene(*request.mData, request.mDuration, request.mLoop,
                             [self = Ref(this), &renders, onFinish = request.mOnPlaybackFinish] {
                                 if (!self) return;
                                 self->Release(renders);
                                 if (onFinish) onFinish();
                             });
    // Loading the list does not start it; this step switches the scene on before the start
    // callback runs.
    mBuilder.Player().ProcessScenesSequence();
    if (request.mOnRenderStart) request.mOnRenderStart();
}

// An entry keeps its Playback state after another playback has taken over the player, so the state
// alone is not enough; the player's current timeline tells whose scene is running.
bool SceneRender::OwnsPlayer(const PendingRenders& renders) const {
    const ScenesController& player = mBuilder.Player();
    return renders.mState == PendingRenders::State::Playback && player.IsPlaying() &&
           player.GetTimeline() == player.GetTimeline(renders.mScene->Name());
}

void SceneRender::Release(PendingRenders& renders) {
    // Must come before the state turns Idle, because OwnsPlayer reads it. A playback that has lost
    // the player leaves the newer one running.
    if (OwnsPlayer(renders)) mBuilder.Player().StopScenes();
    renders.mState = PendingRenders::State::Idle;
    renders.mShown = nullptr;
    renders.mScene->SetActive(false);
    renders.mCamera->GetNode().SetActive(false);
    renders.mCamera->SetTarget(nullptr);
}

}  // namespace harvelle
