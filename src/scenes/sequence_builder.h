#pragma once

#include <array>
#include <string>

#include "foundation/records/video_data.h"
#include "scenes/scene_host.h"
#include "scenes/scenes_controller.h"

namespace harvelle {

/// Turns scenes of the video being edited into play-list items, and shows them with the scene player.
/// There must be such a video, and the scenes must be available. An avatar that is missing is drawn as a new one.
class SequenceBuilder {
public:
    SequenceBuilder(const SceneHost& host, ScenesController& player) : mHost(host), mPlayer(player) {}

    const SceneHost& Host() const { return mHost; }
    ScenesController& Player() const { return mPlayer; }

    /// False when the scene's defaults, catalogue row or objects are missing. It is then left out of playback, and
    /// belongs in no export.
    bool IsAvailable(const VideoData::Scene& scene) const;

    /// Replaces "{name1}", "{name2}", "{year}" and "{today}", in this order.
    std::string ProcessText(std::string text, bool swapAvatars) const;
    std::string ProcessText(std::string text, const VideoData& video, bool swapAvatars) const;

    /// With a duration of 0 the scene lasts as long as its slots take to read.
    SceneSequenceItem CustomSceneToSequenceItem(const VideoData::Scene& scene, double duration) const;
    SceneSequenceItem SceneToSequenceItem(SceneData& scene) const;

    /// Redraws the scene that is playing with its new values; it goes on from its screenshot time.
    void DrawCustomScene(const VideoData::Scene& scene) const;
    /// Holds a scene at its screenshot time, whatever else is playing.
    void DrawStill(const VideoData::Scene& scene) const;
    void DrawScene(SceneData& scene) const;

    void PlayCustomScene(const VideoData::Scene& scene, double duration, bool loop,
                         ScenesController::FinishCallback onFinish = {}) const;
    /// In a loop.
    void PlayScene(SceneData& scene) const;

private:
    using Couple = std::array<AvatarData, 2>;

    /// The giver and the receiver.
    Couple AvatarsOf(const VideoData& video) const;
    std::vector<SceneCharacter> Cast(Couple couple, bool swapAvatars, const SceneDescription& row) const;
    void PlayItem(SceneSequenceItem item, bool loop, ScenesController::FinishCallback onFinish) const;

    const SceneHost& mHost;
    ScenesController& mPlayer;
};

}  // namespace harvelle
