#pragma once

#include <memory>

#include "foundation/records/video_data.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class RenderTexture;
class SceneReel;
class SceneRender;
class Toggle;

// The upright ones are for the portrait reel.
Template ReelItemTemplate(bool upright);
Template MySceneItemTemplate(bool upright);

/// A numbered place on the reel. It never moves: a tap selects the scene that lies on it, and a long press picks that
/// up.
class ReelItem final : public Wrapper {
public:
    /// Its number goes on `numberLayer`, over the thumbnails.
    ReelItem(const Template& slot, Node& slotLayer, Node& numberLayer, size_t position, SceneReel& reel);

    Toggle& GetToggle() const;

private:
    class Dragged;
};

/// The thumbnail of one of the video's scenes, which can be dragged along the reel by its grip.
class MySceneItem final : public Wrapper {
public:
    /// Shows `still`, and has it drawn anew.
    MySceneItem(const Template& thumbnail, Node& layer, std::shared_ptr<VideoData::Scene> scene,
                std::shared_ptr<RenderTexture> still, SceneRender& sceneRender, SceneReel& reel);

    const std::shared_ptr<VideoData::Scene>& Scene() const { return mVideoSceneData; }
    const std::shared_ptr<RenderTexture>& Still() const { return mRenderTarget; }

private:
    class Dragged;

    std::shared_ptr<VideoData::Scene> mVideoSceneData;
    std::shared_ptr<RenderTexture> mRenderTarget;
};

}  // namespace harvelle
