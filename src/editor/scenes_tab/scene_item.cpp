/*
 * Fills one cell of the scene grid and ties it to the window around it. Construction sets the
 * title and tick, asks for a render into the still, and joins the window's selection group, so
 * that switching the cell on hands its record to the preview. The tick is worked out from the
 * current video only when asked for, so it has to be updated again after the video changes.
 */
#include "editor/scenes_tab/scene_item.h"

#include <algorithm>

#include "editor/scenes_tab/manage_video_window.h"
#include "editor/video_editor.h"
#include "foundation/records/scene_data.h"
#include "foundation/ui/widgets.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "scenes/scene_render.h"

namespace harvelle {

Template SceneItemTemplate() {
    return {"SceneItem", [](Node& root) {
                ui::MakeGridCell(ui::Element(root).With<Toggle>(), "TextureImage", "SceneName", "Checkmark");
            }};
}

SceneItem::SceneItem(std::shared_ptr<SceneData> data, const std::shared_ptr<RenderTexture>& still,
                     ManageVideoWindow& window)
    : Wrapper(SceneItemTemplate(), window.GridView().Content().GetNode()),
      mData(std::move(data)),
      mManageVideoWindow(window) {
    const ui::Element cell = GetNode();
    cell["SceneName"].Text(mData->mTitle);
    UpdateCheckmark();

    cell["TextureImage"].Get<TextureImage>().SetTexture(still);
    window.Editor().GetSceneRender().AddRender(*mData, still, /*showAlways=*/false);

    auto& toggle = cell.Get<Toggle>();
    toggle.SetGroup(window.Selection());
    toggle.ValueChanged.Add(*this, [this, &toggle](bool on) {
        // Switching off needs no action here: the preview watches this toggle and closes itself.
        if (on) mManageVideoWindow.Preview().SetScene(*mData, toggle);
    });
}

void SceneItem::UpdateCheckmark() {
    const auto video = mManageVideoWindow.Editor().GetCurrentVideo();
    GetNode()
        .Require("Checkmark")
        .SetActive(std::ranges::count(video->mScenes, mData->mUniqueId, &VideoData::Scene::mSceneId) > 0);
}

}  // namespace harvelle
