/*
 * Keeps the home screen's two layouts in step with the current tab, the screen's shape and the
 * user record. A chosen tab is stored in `mCurrentTab`, which both layouts share, and
 * `SetOrientation` then shows the matching panels and rebuilds the cards if the tab has any. Cards
 * are made for the current layout alone. `mAvatarItems` follows the order of the user's avatars,
 * so a position means the same in both.
 */
#include "editor/home/main_screen.h"

#include "editor/home/avatar_item.h"
#include "editor/home/video_item.h"
#include "editor/video_editor.h"
#include "foundation/records/user_data.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"

namespace harvelle {
namespace {

/// Both by `HomeTab`.
constexpr std::array<TabRow::Tab, 4> TABS{{
    {"TabVideos", Analytics::ScreenEvent::Screen::MyVideos},
    {"TabAvatars", Analytics::ScreenEvent::Screen::MyAvatars},
    {"TabExportedVideos", Analytics::ScreenEvent::Screen::ExportedVideos},
    {"TabSettings", Analytics::ScreenEvent::Screen::Settings},
}};
constexpr std::array PAGE_TITLES{"My videos", "My avatars", "Exported Videos", "Settings"};

// Paths within a panel, which must match the list names in the home template.
constexpr std::string_view VIDEO_CARDS = "VideoSelector/Viewport/Content";
constexpr std::string_view AVATAR_CARDS = "AvatarSelector/Viewport/Content";

}  // namespace

MainScreen::Layout::Layout(Node& node, MainScreen& screen, bool landscape)
    : root(node),
      myVideos(node.Require("PanelMyVideos")),
      myAvatars(node.Require("PanelMyAvatars")),
      tabs(node.Require("NavigationPanel/Tabs"), TABS,
           [&screen](size_t tab) {
               // `SetOrientation` goes through `mLayouts`, so this callback must not run until
               // both layouts are built.
               screen.mCurrentTab = static_cast<HomeTab>(tab);
               screen.SetOrientation();
           }),
      exportedVideos(node.Require("PanelExportedVideos"), screen.mVideoEditor, landscape),
      settings(node.Require("PanelSettings"), screen.mVideoEditor) {
    VideoEditor& editor = screen.mVideoEditor;
    myVideos.Require<Button>("VideoItemAdd/AddButton").Clicked.Add(screen, [&editor] {
        editor.OnAddNewVideo(VideoEditor::NEW_VIDEO);
    });
    myAvatars.Require<Button>("AvatarItemAdd/AddButton").Clicked.Add(screen, [&editor] { editor.AddNewAvatar(); });
}

MainScreen::MainScreen(Node& root, VideoEditor& editor)
    : mRootObject(root),
      mVideoEditor(editor),
      mLayouts{{{root.Require("Portrait"), *this, false}, {root.Require("Landscape"), *this, true}}} {
    // No cards are made here. They come with the first `SetOrientation`, for example through
    // `SetActive(true)`.
    mRootObject.SetActive(true);
    ShowPanels();
}

MainScreen::~MainScreen() = default;

void MainScreen::SetActive(bool active) {
    mRootObject.SetActive(active);
    // Showing the screen again rebuilds the cards, so changes made to the user record in the
    // meantime appear.
    if (active) SetOrientation();
}

bool MainScreen::IsActive() const {
    return mRootObject.IsActive();
}

// Leaves `mCurrentTab` alone: the callback that the layout gave its tab row sets it.
void MainScreen::OpenTab(HomeTab tab) {
    CurrentLayout().tabs.Open(static_cast<size_t>(tab));
}

void MainScreen::SetOrientation() {
    ShowPanels();
    // The other two tabs show no cards, so the rebuild waits until the user returns to one of
    // these.
    if (mCurrentTab == HomeTab::MyVideos || mCurrentTab == HomeTab::MyAvatars) RefreshCards();
}

void MainScreen::Update() {
    if (!IsActive()) return;
    if (mCurrentTab == HomeTab::ExportedVideos) CurrentLayout().exportedVideos.Update();
    if (mCurrentTab == HomeTab::Settings) CurrentLayout().settings.Update();
}

void MainScreen::RefreshCards() {
    // The items go before the nodes of their cards are destroyed. Both layouts are emptied
    // although one is filled, or else old cards would remain in the other after a change of shape.
    mAvatarItems.clear();
    for (const Layout& layout : mLayouts) {
        layout.myAvatars.Require(AVATAR_CARDS).DestroyChildren();
        layout.myVideos.Require(VIDEO_CARDS).DestroyChildren();
    }

    const UserData& user = mVideoEditor.GetUserData();
    const Layout& layout = CurrentLayout();
    Node& avatarCards = layout.myAvatars.Require(AVATAR_CARDS);
    for (int position = 0; const auto& avatar : user.mAvatars) {
        mAvatarItems.emplace_back(Spawn<AvatarItem>(avatar, position++, avatarCards, mVideoEditor));
    }
    Node& videoCards = layout.myVideos.Require(VIDEO_CARDS);
    for (int position = 0; const auto& video : user.mVideos) {
        Spawn<VideoItem>(video, position++, videoCards, mVideoEditor);
    }
    // Set for the current layout only. The other one gets its turn when it becomes current and the
    // cards are rebuilt.
    layout.myAvatars.Require("AvatarSelector/Empty").SetActive(user.mAvatars.empty());
    layout.myVideos.Require("VideoSelector/Empty").SetActive(user.mVideos.empty());
    // Comes after the last card was added, so that the layout takes all of them into account.
    RebuildLayout(avatarCards);
    RebuildLayout(videoCards);
}

// `position` is an index into the user's avatars. Where there is no card the result is null, as
// for position 3 with three cards.
std::shared_ptr<RenderTexture> MainScreen::AvatarPortrait(size_t position) const {
    return position < mAvatarItems.size() ? mAvatarItems[position]->RenderTarget() : nullptr;
}

MainScreen::Layout& MainScreen::CurrentLayout() {
    // The index must follow the order in which the constructor fills `mLayouts`: 0 is upright and
    // 1 is landscape.
    return mLayouts[mVideoEditor.Metrics().LayoutIndex()];
}

void MainScreen::ShowPanels() {
    const auto tab = static_cast<size_t>(mCurrentTab);
    CurrentLayout().tabs.Mark(tab);
    // Only the upright layout has a header. Its title is set in landscape too, so it already fits
    // when the screen turns.
    mRootObject.Require<Label>("Portrait/Header/PageTitle").SetText(PAGE_TITLES[tab]);

    for (Layout& layout : mLayouts) {
        const bool current = &layout == &CurrentLayout();
        const auto shows = [&](HomeTab shown) { return current && mCurrentTab == shown; };
        layout.root.SetActive(current);
        layout.myVideos.SetActive(shows(HomeTab::MyVideos));
        // The gallery, which opens over My videos, borrows the portraits of the avatars' cards.
        layout.myAvatars.SetActive(shows(HomeTab::MyAvatars) || shows(HomeTab::MyVideos));
        // On My videos the avatars' panel is active but has an opacity of 0, so its cards exist
        // without being seen.
        layout.myAvatars.SetOpacity(shows(HomeTab::MyAvatars) ? 1 : 0);
        layout.exportedVideos.SetActive(shows(HomeTab::ExportedVideos));
        layout.settings.SetActive(shows(HomeTab::Settings));
    }
}

}  // namespace harvelle
