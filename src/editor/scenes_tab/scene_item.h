#pragma once

#include <memory>

#include "platform/scene/wrapper.h"

namespace harvelle {

class ManageVideoWindow;
class RenderTexture;
struct SceneData;

inline constexpr Vec2i SCENE_STILL_SIZE{480, 270};

Template SceneItemTemplate();

/// A cell of the catalogue grid: a still of one scene with the video's avatars. Selecting it opens the preview.
class SceneItem final : public Wrapper {
public:
    /// Shows `still`, and has it drawn anew.
    SceneItem(std::shared_ptr<SceneData> data, const std::shared_ptr<RenderTexture>& still, ManageVideoWindow& window);

    /// The tick shows while the video has a scene made from this one.
    void UpdateCheckmark();

private:
    std::shared_ptr<SceneData> mData;
    ManageVideoWindow& mManageVideoWindow;
};

}  // namespace harvelle
