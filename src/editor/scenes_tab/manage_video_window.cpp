/*
 * Runs the scenes tab: a grid of catalogue scenes, the reel of the video's scenes and the sliding
 * preview. Portrait and landscape have separate node trees with the same child names, and the
 * accessors pick the one for the current orientation on each call. Showing the tab rebuilds both
 * lists, while hiding it just closes the preview. The grid's cell size depends on the viewport,
 * and the preview's size depends on the cells, so a layout change has to go through them in that
 * order.
 */
#include "editor/scenes_tab/manage_video_window.h"

#include <algorithm>

#include "editor/navigation_panel.h"
#include "editor/scenes_tab/scene_item.h"
#include "editor/video_editor.h"
#include "foundation/records/scene_data.h"
#include "foundation/ui/widgets.h"
#include "platform/render/texture.h"
#include "platform/scene/stage.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace harvelle {
namespace {

using namespace ui;

constexpr float CELL_ASPECT = 500.f / 350;
constexpr float CELL_GAP = 10;

void AddVariant(Element root, bool portrait) {
    constexpr float GRID_MARGIN = 20;
    const Element variant = root.Add(portrait ? "Portrait" : "Landscape").Shown(portrait);
    const float reel = SceneReel::Thickness(portrait);
    // Leaves a strip free for the reel, at the right in portrait and along the bottom in
    // landscape.
    const Element grid = variant.Add("AddScenes").Fill(portrait ? Insets(0, 0, reel, 0) : Insets(0, 0, 0, reel));
    MakeScroll(grid, portrait ? Scroll::Vertical : Scroll::Horizontal).With<ToggleGroup>(/*allowSwitchOff=*/true);
    // The cells scroll on through the margin.
    grid.Clip()["Viewport"].Fill(GRID_MARGIN).Get<Clipper>().SetEnabled(false);
    AddEmptyState(grid, "NoScenes", "Clapper", "No scenes here", "Choose another filter to see more.").Hidden();
    MakeReel(variant.Add("MyScenes"), portrait);
}

// Grows slightly with the screen: 200 up to a height of 1080, 205 at 1500, and 210 from 1920 on.
float TargetCellHeight(float screenHeight) {
    return std::lerp(200.f, 210.f, std::clamp((screenHeight - 1080) / (1920 - 1080), 0.f, 1.f));
}

}  // namespace

Template ManageVideoTemplate() {
    return {"ManageVideo", [](Node& node) {
                const Element root = Element(node).Fill({0, NavigationPanel::HEIGHT, 0, 0});
                AddVariant(root, /*portrait=*/true);
                AddVariant(root, /*portrait=*/false);
                node.Instantiate(ScenePreviewTemplate());
            }};
}

// The reel and the preview receive this window while it is still being built. They are declared
// last, so that the editor, the node and the cell size are ready if they ask for them.
ManageVideoWindow::ManageVideoWindow(Node& panel, VideoEditor& editor)
    : mVideoEditor(editor),
      mNode(panel),
      mScreenTimer(panel.GetStage().GetClock(), Analytics::MeasureTimeEvent::Type::SceneManagement),
      mReel(*this),
      mScenePreview(panel.Require("ScenePreview"), *this) {
    // Starts hidden, or the first SetActive(true) would return early and fill no list.
    mNode.SetActive(false);
}

bool ManageVideoWindow::IsPortrait() const {
    return mVideoEditor.Metrics().mPortraitOrientation;
}

Node& ManageVideoWindow::Variant() const {
    return mNode.Require(IsPortrait() ? "Portrait" : "Landscape");
}

ScrollView& ManageVideoWindow::GridView() const {
    return Variant().Require<ScrollView>("AddScenes");
}

ScrollView& ManageVideoWindow::ReelView() const {
    return Variant().Require<ScrollView>("MyScenes");
}

ToggleGroup& ManageVideoWindow::Selection() const {
    return GridView().Content().GetNode().Require<ToggleGroup>();
}

void ManageVideoWindow::SetActive(bool show) {
    if (show == mNode.IsActiveSelf()) return;
    mScreenTimer.SetShown(show);
    mNode.SetActive(show);
    if (show) {
        RefreshScenes();
        RefreshMyScenes();
    } else {
        mScenePreview.Close();
    }
}

void ManageVideoWindow::Update() {
    // The motions are set per sixtieth of a second, and keep their pace when frames take longer.
    const float steps = mNode.GetStage().GetClock().DeltaTime() * 60;
    // A frame of 1/30 second counts as 2 steps.
    mScenePreview.Update(steps);
    mReel.Update(steps);
}

void ManageVideoWindow::RefreshScenes() {
    DeleteCells();
    const std::string& tag = mVideoEditor.GetNavigationPanel().CurrentFilterScenes();
    for (const auto& scene : SceneDataArray::GetInstance()->mScenes) {
        // An empty tag lets every scene pass.
        if (!tag.empty() && std::ranges::count(scene->mTags, tag) == 0) continue;
        // The lookup inserts an empty entry for a new id, which the next line fills; later
        // refreshes find the same texture again.
        auto& still = mStills[scene->mUniqueId];
        if (!still) still = std::make_shared<RenderTexture>(SCENE_STILL_SIZE);
        mItems.push_back(&Spawn<SceneItem>(scene, still, *this));
    }
    GridView().GetNode().Require("NoScenes").SetActive(mItems.empty());
    ReorderItems();
}

void ManageVideoWindow::RefreshAll() {
    mVideoEditor.ShowWorkingWindow(/*waitRender=*/true);
    RefreshScenes();
    RefreshMyScenes();
}

void ManageVideoWindow::DeleteCells() {
    mScenePreview.Close();
    // The list is emptied before the first cell is deleted, so nothing that runs during the
    // deletion can reach a dead cell through mItems.
    for (SceneItem* item : std::exchange(mItems, {})) item->Delete();
}

void ManageVideoWindow::ClearScenes() {
    DeleteCells();
    mReel.Clear();
}

void ManageVideoWindow::UpdateScenesCheckmarks() {
    for (SceneItem* item : mItems) item->UpdateCheckmark();
}

void ManageVideoWindow::ReorderItems() {
    // The grid fills line by line across its viewport, and grows along the way that it scrolls.
    const int across = IsPortrait() ? 0 : 1, along = 1 - across;
    RectTransform& content = GridView().Content();
    const float room = RectOf(*content.GetNode().Parent()).Size()[across];
    const Vec2 target = Vec2(CELL_ASPECT, 1) * TargetCellHeight(mVideoEditor.Metrics().mSavedScreenSize.y);
    const int perLine = std::max(static_cast<int>(room / (target[across] + CELL_GAP)), 1);
    // Stretches the cells to fill the line and keeps their shape. On a screen 1920 high in
    // portrait the target is 300 by 210; a room of 1040 fits 3, each (1040 + 10) / 3 - 10 = 340
    // wide and so 238 high.
    mItemSize = target * ((room + CELL_GAP) / static_cast<float>(perLine) - CELL_GAP) / target[across];

    Vec2 length = content.Size();
    length[along] = -CELL_GAP;
    for (int position = 0; SceneItem * item : mItems) {
        Vec2i place;
        place[across] = position % perLine;
        place[along] = position++ / perLine;
        const Vec2 corner = Vec2(place) * (mItemSize + CELL_GAP);
        // About its middle, so that it shrinks in place when it is pressed.
        Element(item->GetNode()).At(TOP_LEFT, corner, mItemSize).Pivot(CENTRE);
        // The last cell is on the furthest line, so its end is what remains as the length.
        length[along] = corner[along] + mItemSize[along];
    }
    content.SetSize(length);
}

void ManageVideoWindow::OnOrientationChanged() {
    mNode.Require("Portrait").SetActive(IsPortrait());
    mNode.Require("Landscape").SetActive(!IsPortrait());
    // A hidden tab can skip this, because SetActive rebuilds the lists when it is shown.
    if (mNode.IsActive()) RefreshAll();
    // RefreshAll closes the preview as well, but it doesn't run for a hidden tab.
    mScenePreview.Close();
    mScenePreview.UpdateSize();
}

void ManageVideoWindow::OnScreenSizeChanged() {
    // Must come first, since UpdateSize subtracts the new cell size from the preview's room.
    ReorderItems();
    mScenePreview.UpdateSize();
}

}  // namespace harvelle
