#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "scenes/sequence_builder.h"

namespace harvelle {

class Camera;

/// Renders scenes into textures on demand. Each catalogue scene has its own camera and queue: its requests are served
/// in order, and different scenes side by side. Stills never disturb a playback, but there is one scene player, so a
/// playback stops the one before it, whose scene then stays held until its owner removes it.
class SceneRender : public Tracked {
public:
    using Callback = std::function<void()>;

    /// "SceneCameras" must stand beside the player's "Scenes".
    explicit SceneRender(const SequenceBuilder& builder);

    const SequenceBuilder& Builder() const { return mBuilder; }

    /// Queues a playback when `showAlways` is set, else a still. A request is dropped when, at its turn, its scene is
    /// unavailable, nobody holds its texture any longer, or no video is being edited.
    void AddRender(std::shared_ptr<const VideoData::Scene> scene, double duration,
                   const std::shared_ptr<RenderTexture>& texture, bool showAlways, bool loop,
                   Callback onRenderStart = {}, Callback onPlaybackFinish = {});
    /// A catalogue scene with its defaults and the current video's avatars; a playback loops.
    void AddRender(SceneData& scene, const std::shared_ptr<RenderTexture>& texture, bool showAlways);
    /// Withdraws the playback that was requested with this very scene, queued or running: it will neither start nor
    /// call back. Without a queued one, it ends whatever the catalogue scene is showing. Other requests stay queued.
    void RemoveRender(const VideoData::Scene& scene);

    /// Call it once a frame.
    void Update();
    /// False while a still is being drawn; playbacks and requests that have not started do not count.
    bool AllRendersFinished() const;

private:
    struct PendingRenderData {
        std::shared_ptr<const VideoData::Scene> mData;
        double mDuration = 0;
        std::weak_ptr<RenderTexture> mTexture;
        bool mShowAlways = false;
        bool mLoop = false;
        Callback mOnRenderStart;
        Callback mOnPlaybackFinish;
    };

    /// One registered scene. Its object and camera are on unless it is idle.
    struct PendingRenders {
        enum class State { Idle, Still, Playback };

        Node* mScene;     // owned by "Scenes"
        Camera* mCamera;  // owned by "SceneCameras"
        State mState = State::Idle;
        int mWaitTime = 0;  ///< the frames that a still has left
        std::shared_ptr<const VideoData::Scene> mShown;
        std::deque<PendingRenderData> mRenderQueue;
    };

    void AddScene(const std::string& name, size_t index);
    PendingRenders* Find(const VideoData::Scene& scene);
    void UpdateRender(PendingRenders& renders);
    /// False when the request is dropped.
    bool Start(PendingRenders& renders, const PendingRenderData& request);
    void StartPlayback(PendingRenders& renders, const PendingRenderData& request);
    bool OwnsPlayer(const PendingRenders& renders) const;
    void Release(PendingRenders& renders);

    const SequenceBuilder& mBuilder;
    Node& mCameras;
    /// In catalogue order; it does not change after construction.
    std::vector<PendingRenders> mPendingRenders;
};

}  // namespace harvelle
