#pragma once

#include <array>
#include <memory>

#include "editor/scenes_tab/avatar_selection.h"
#include "editor/scenes_tab/preview_slide.h"
#include "foundation/records/video_data.h"
#include "platform/scene/node.h"

namespace harvelle {

class ManageVideoWindow;
class RenderTexture;
class SequenceBuilder;
class Slider;
class TextIconEditWindow;
class Toggle;
class VideoEditor;

Template ScenePreviewTemplate();
Template TextIconEntryTemplate();

/// The sheet that plays one scene in a loop and edits its avatars, texts and icons. It works on a copy: the video
/// changes only when the user adds, saves or deletes.
class ScenePreview final : public Tracked {
public:
    ScenePreview(Node& panel, ManageVideoWindow& window);

    /// Opens on a new scene made from these defaults. It stays open while `owner`, a cell or a slot, is selected.
    void SetScene(SceneData& defaults, Toggle& owner);
    /// Opens on a copy of one of the video's scenes.
    void SetScene(std::shared_ptr<VideoData::Scene> scene, Toggle& owner);
    /// Drops the scene and clears its owner's selection.
    void Close();
    /// Call it once a frame, with the sixtieths of a second that have passed.
    void Update(float steps);
    /// Fits the sheet to the layout.
    void UpdateSize() { mSlide.UpdateSize(); }

    // For the avatar slots.
    ManageVideoWindow& Window() const { return mManageVideoWindow; }
    /// Null while it is closed.
    VideoData::Scene* HeldScene() const { return mData.get(); }
    void StopVideo();
    void ResumeVideo();
    void SetAvatars();
    /// Shows the held scene's new values, from its screenshot time.
    void Redraw();

private:
    void OnRenderStart();
    void OnSliderChange(float value);
    void SetPaused(bool paused);
    void OnSwapAvatars();

    void RefreshTextIconEntries();
    void ShowEntry(Node& row, size_t slot) const;
    void EditEntry(Node& row, size_t slot);

    void OnAddScene();
    void OnSaveScene();
    void OnDeleteScene();
    /// Saves the changed video, closes, and shows the change in both lists.
    void Commit();

    ManageVideoWindow& mManageVideoWindow;
    VideoEditor& mVideoEditor;
    const SequenceBuilder& mBuilder;
    Node& mNode;
    Slider& mSlider;
    PreviewSlide mSlide;
    std::array<AvatarSelection, 2> mAvatars;
    std::shared_ptr<RenderTexture> mRenderTexture;
    std::shared_ptr<VideoData::Scene> mData;
    Ref<Toggle> mOwner;
    Ref<TextIconEditWindow> mEditWindow;
    bool mRendering = false;
    /// The seconds that the slider spans; 0 unless the scene is playing.
    double mMaxTime = 0;
    bool mIgnoreChanges = false;
};

}  // namespace harvelle
