#pragma once

#include <string>

#include "editor/tab_row.h"
#include "editor/tabs.h"
#include "platform/scene/node.h"

namespace harvelle {

class VideoEditor;

/// A bar along the top of its parent, `NavigationPanel::HEIGHT` high.
Template NavigationPanelTemplate();

/// The bar above the editing tabs: Back, the three tabs, and the tag filter of the scenes or the music.
/// The filters stay as chosen from one video to the next.
class NavigationPanel : public Tracked {
public:
    using Tab = EditorTab;

    static constexpr float HEIGHT = 100;

    NavigationPanel(Node& node, VideoEditor& editor);

    void OpenTab(Tab tab) { mTabs.Open(static_cast<size_t>(tab)); }
    /// Whether the music tab and the preview tab can be chosen.
    void SetPreviewAvailable(bool available);

    Tab CurrentTab() const { return mCurrentTab; }
    /// The empty tag stands for all.
    const std::string& CurrentFilterScenes() const { return mCurrentFilterScenes; }
    const std::string& CurrentFilterMusic() const { return mCurrentFilterMusic; }

private:
    void SetUpFilter(std::string_view name, std::vector<std::string> tags, std::string& current,
                     std::function<void()> refresh);
    void ShowFilterOf(Tab tab);

    Node& mNode;
    TabRow mTabs;
    Tab mCurrentTab = Tab::AddScenesNew;
    std::string mCurrentFilterScenes;
    std::string mCurrentFilterMusic;
};

}  // namespace harvelle
