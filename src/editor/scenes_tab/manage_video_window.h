#pragma once

#include <map>
#include <vector>

#include "editor/scenes_tab/scene_preview.h"
#include "editor/scenes_tab/scene_reel.h"
#include "editor/screen_timer.h"

namespace harvelle {

class SceneItem;
class ScrollView;
class ToggleGroup;

Template ManageVideoTemplate();

/// The scenes tab: the grid of catalogue scenes, the reel of the video's own, and the preview that either opens.
class ManageVideoWindow final {
public:
    ManageVideoWindow(Node& panel, VideoEditor& editor);

    void SetActive(bool show);
    /// Call it once a frame.
    void Update();
    /// Lists the catalogue scenes that pass the tab bar's filter.
    void RefreshScenes();
    void RefreshMyScenes() { mReel.RefreshMyScenes(); }
    /// Rebuilds both lists behind the busy overlay.
    void RefreshAll();
    /// Empties both lists.
    void ClearScenes();
    void UpdateScenesCheckmarks();
    void OnOrientationChanged();
    void OnScreenSizeChanged();

    VideoEditor& Editor() const { return mVideoEditor; }
    ScenePreview& Preview() { return mScenePreview; }
    SceneReel& Reel() { return mReel; }
    bool IsPortrait() const;
    // These are of the current layout.
    ScrollView& GridView() const;
    ScrollView& ReelView() const;
    /// Of the grid's cells and the reel's slots together, one at most is selected.
    ToggleGroup& Selection() const;
    Vec2 CellSize() const { return mItemSize; }

private:
    Node& Variant() const;
    void DeleteCells();
    void ReorderItems();

    VideoEditor& mVideoEditor;
    Node& mNode;
    ScreenTimer mScreenTimer;
    std::vector<SceneItem*> mItems;  // owned by their objects
    /// By scene id. They outlive the cells, because a picture that comes out the same is not drawn again.
    std::map<int, std::shared_ptr<RenderTexture>> mStills;
    Vec2 mItemSize{0};
    SceneReel mReel;
    ScenePreview mScenePreview;
};

}  // namespace harvelle
