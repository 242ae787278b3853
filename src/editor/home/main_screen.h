#pragma once

#include <array>
#include <memory>
#include <vector>

#include "editor/tab_row.h"
#include "editor/tabs.h"
#include "online/account/settings_panel.h"
#include "online/export/exported_videos_panel.h"

namespace harvelle {

class AvatarItem;
class RenderTexture;
class VideoEditor;

/// The home screen with its four tabs. It exists once for each orientation, and shows the current one.
class MainScreen : public Tracked {
public:
    /// `root` comes from `MainScreenTemplate`.
    MainScreen(Node& root, VideoEditor& editor);
    ~MainScreen() override;

    /// Showing it refreshes its current tab.
    void SetActive(bool active);
    bool IsActive() const;
    void OpenTab(HomeTab tab);
    /// Shows the current tab in the controller's orientation, and refreshes it.
    void SetOrientation();
    void Update();

    /// Rebuilds the cards of the videos and the avatars from the user record.
    void RefreshCards();
    /// Null when no card stands at that position.
    std::shared_ptr<RenderTexture> AvatarPortrait(size_t position) const;

private:
    /// The screen in one orientation.
    struct Layout {
        Layout(Node& node, MainScreen& screen, bool landscape);

        Node& root;
        Node& myVideos;
        Node& myAvatars;
        TabRow tabs;
        ExportedVideosPanel exportedVideos;
        SettingsPanel settings;
    };

    Layout& CurrentLayout();
    void ShowPanels();

    Node& mRootObject;
    VideoEditor& mVideoEditor;
    HomeTab mCurrentTab = HomeTab::MyVideos;
    std::array<Layout, 2> mLayouts;
    std::vector<Ref<AvatarItem>> mAvatarItems;
};

}  // namespace harvelle
