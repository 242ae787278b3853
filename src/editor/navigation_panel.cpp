/*
 * Lays out the bar above the editing tabs and turns what the user picks there into calls on the
 * `VideoEditor`. The position of a tab in `TABS` is cast to and from `EditorTab`, so the two
 * orders must agree. A picked filter is stored here first and then the editor is told to refresh,
 * since the lists read the filter back from this panel.
 */
#include "editor/navigation_panel.h"

#include "editor/video_editor.h"
#include "foundation/records/music_data.h"
#include "foundation/records/scene_data.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/dropdown.h"

namespace harvelle {
namespace {

using namespace ui;

/// By `EditorTab`.
constexpr std::array<TabRow::Tab, 3> TABS{{
    {"TabAddScenes", Analytics::ScreenEvent::Screen::SceneManagement},
    {"TabAddMusic", Analytics::ScreenEvent::Screen::MusicSelection},
    {"TabPreview", Analytics::ScreenEvent::Screen::VideoPreview},
}};

void BuildBar(Element bar) {
    MakeBar(bar.Top(NavigationPanel::HEIGHT));
    AddIconButton(bar, "BackButton", "Back", Tone::Bare).At(LEFT, {6, 0});
    const Element tabs = AddTabTrack(bar, "Tabs");
    AddEditorTab(tabs, TABS[0].name, "Scenes", "Film");
    AddEditorTab(tabs, TABS[1].name, "Music", "Note");
    AddEditorTab(tabs, TABS[2].name, "Preview", "Play");
    const std::array filters{AddDropdown(bar, "FilterScenes"), AddDropdown(bar, "FilterMusic")};

    // On a narrow bar the tabs run from 100 to size.x - 284 and the filter begins at size.x - 272,
    // which leaves a gap of 12. At 1440 the centred tabs end at 1140 and the filter begins at
    // 1156.
    bar.BySize([tabs, filters](Element, Vec2 size) {
        constexpr float ROOMY = 1440;
        if (size.x >= ROOMY) {
            tabs.At(CENTRE, {}, {840, 72});
        } else {
            tabs.At(LEFT, {100, 0}, {size.x - 384, 72});
        }
        for (const Element filter : filters) filter.At(RIGHT, {12, 0}, {size.x >= ROOMY ? 272 : 260, 76});
    });
}

}  // namespace

Template NavigationPanelTemplate() {
    return {"NavigationPanel", BuildBar};
}

NavigationPanel::NavigationPanel(Node& node, VideoEditor& editor)
    : mNode(node), mTabs(node.Require("Tabs"), TABS, [this, &editor](size_t tab) {
          // Stored before the editor is called, so that whatever OpenTab runs already gets the new
          // tab from CurrentTab.
          mCurrentTab = static_cast<Tab>(tab);
          ShowFilterOf(mCurrentTab);
          editor.OpenTab(mCurrentTab);
      }) {
    node.Require<Button>("BackButton").Clicked.Add(*this, [&editor] { editor.BackToMyVideos(HomeTab::MyVideos); });
    SetUpFilter("FilterScenes", SceneDataArray::GetInstance()->mVisibleTags, mCurrentFilterScenes,
                [&editor] { editor.RefreshScenes(); });
    SetUpFilter("FilterMusic", MusicDataArray::GetInstance()->mVisibleTags, mCurrentFilterMusic,
                [&editor] { editor.RefreshMusicItems(); });
    ShowFilterOf(mCurrentTab);
}

void NavigationPanel::SetPreviewAvailable(bool available) {
    for (const Tab tab : {Tab::AddMusic, Tab::PreviewVideo}) mTabs.SetUsable(static_cast<size_t>(tab), available);
}

void NavigationPanel::SetUpFilter(std::string_view name, std::vector<std::string> tags, std::string& current,
                                  std::function<void()> refresh) {
    // One empty tag stands in for an empty list, so front() is valid and the dropdown has an
    // entry.
    if (tags.empty()) tags.emplace_back();
    current = tags.front();
    std::vector<std::string> options = tags;
    // Only the shown copy is renamed; `tags` keeps the empty string. With tags {"", "Dance"} the
    // user sees "All" and "Dance", and option 0 stores "". Both lists must keep the same order,
    // because the option's index looks up the tag.
    std::ranges::replace(options, "", "All");

    auto& filter = mNode.Require<Dropdown>(name);
    filter.SetOptions(std::move(options));
    filter.ValueChanged.Add(*this, [&current, tags = std::move(tags), refresh = std::move(refresh)](int option) {
        // `current` refers to a member of the panel and must change before refresh(), which leads
        // to code that reads it.
        current = tags.at(static_cast<size_t>(option));
        refresh();
    });
}

// On the preview tab neither condition holds, so both filters are hidden.
void NavigationPanel::ShowFilterOf(Tab tab) {
    mNode.Require("FilterScenes").SetActive(tab == Tab::AddScenesNew);
    mNode.Require("FilterMusic").SetActive(tab == Tab::AddMusic);
}

}  // namespace harvelle
