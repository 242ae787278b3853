/*
 * Builds the home screen's node tree twice, upright and landscape, so that a change of shape only
 * has to switch between two finished layouts. In each, `BuildLayout` puts the four panels on the
 * same area between the bars, `BuildCardList` prepares the two panels with cards, and `AddTabBar`
 * adds the tabs. The card lists and the page title start empty: the main screen fills them,
 * through the node names given here.
 */
#include "editor/home/home_template.h"

#include "foundation/ui/widgets.h"
#include "online/account/settings_panel.h"
#include "online/export/exported_videos_panel.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

constexpr float HEADER_HEIGHT = 190;
constexpr float BOTTOM_BAR_HEIGHT = 168;
constexpr float TOP_BAR_HEIGHT = 140;

/// The texts and names of one of the two lists of cards.
struct CardList {
    // Part of the path by which the main screen finds the add button.
    const char* addName;
    const char* addText;
    // Names the scrolling list. The main screen puts the cards into "Viewport/Content" beneath it.
    const char* selectorName;
    // This picture and the two texts after it make up the empty state, which shows while the list
    // has no cards.
    const char* picture;
    const char* headline;
    const char* line;
    bool inTwoColumns = false;  ///< on an upright screen
};

constexpr CardList VIDEOS{"VideoItemAdd", "New video",     "VideoSelector",
                          "Clapper",      "No videos yet", "Tap New video to make one for someone you love."};
constexpr CardList AVATARS{"AvatarItemAdd",
                           "New avatar",
                           "AvatarSelector",
                           "Silhouettes",
                           "No avatars yet",
                           "Tap New avatar to make the stars of your videos.",
                           true};

void BuildCardList(Element panel, const CardList& list, bool landscape) {
    constexpr float ADD_WIDTH = 300, ADD_HEIGHT = 168, MARGIN = 48, SHADOW_ROOM = 20;
    const Element selector = panel.Solid().Add(list.selectorName);
    // `content` is the element that holds the cards and gets their layout, while `selector` is the
    // frame that is placed in the panel.
    const Element content = MakeScroll(selector, landscape ? Scroll::Horizontal : Scroll::Vertical);
    // The empty state hangs on the frame and not on the content, whose children are destroyed
    // whenever the cards are rebuilt.
    AddEmptyState(selector, "Empty", list.picture, list.headline, list.line);
    const Element add = panel.Add(list.addName);
    AddAddCard(add, "AddButton", list.addText, landscape).Fill();

    // The add card stands at the left, from 48 to 348. The list begins at 360, and its padding
    // puts the first card at 380, so that the list's edge does not cut off the shadow.
    if (landscape) {
        add.Left(ADD_WIDTH, MARGIN);
        selector.Fill({MARGIN + ADD_WIDTH + 12, 0, 0, 0});
        content.Row(32, {SHADOW_ROOM, MARGIN, MARGIN, MARGIN}, LEFT).StretchChildren().HugWidth();
        return;
    }
    add.Top(ADD_HEIGHT, {PAGE_MARGIN, 10});
    // The add card ends at 10 + 168 = 178 and the list begins at 194.
    selector.Fill({0, ADD_HEIGHT + 26, 0, 0});
    const Insets padding{PAGE_MARGIN, SHADOW_ROOM, PAGE_MARGIN, PAGE_MARGIN};
    (list.inTwoColumns ? content.Grid({485, 680}, Vec2(CARD_GAP), padding) : content.Column(32, padding)).HugHeight();
}

void AddTabBar(Element layout, bool landscape) {
    const Element bar = layout.Add("NavigationPanel");
    const Element tabs = bar.Add("Tabs").Exclusive();
    const std::array toggles{
        AddHomeTab(tabs, "TabVideos", "My videos", "Video", landscape),
        AddHomeTab(tabs, "TabAvatars", "My avatars", "Pair", landscape),
        AddHomeTab(tabs, "TabExportedVideos", "Exported Videos", "Export", landscape),
        AddHomeTab(tabs, "TabSettings", "Settings", "Gear", landscape),
    };
    if (!landscape) {
        MakeSheet(bar.Bottom(BOTTOM_BAR_HEIGHT), Edge::Bottom);
        tabs.Row(0, {20, 0});
        for (const Element toggle : toggles) toggle.Grow();
        // Must follow the loop, which gives all tabs the same share. The tab with the longest text
        // then gets a larger one.
        tabs["TabExportedVideos"].Grow(1.3f);
        return;
    }
    MakeBar(bar.Top(TOP_BAR_HEIGHT));
    const Element wordMark = AddWordMark(bar).At(LEFT, {PAGE_MARGIN, 0});
    tabs.Row(8, {PAGE_MARGIN, 0}, RIGHT);
    // A screen that is nearly square has room for the tabs only, and for those only when they are smaller.
    bar.BySize([wordMark, tabs](Element, Vec2 size) {
        constexpr float TABS_WIDTH = 1460, WITH_WORD_MARK = 1760;
        // A bar 1095 wide gives a scale of 0.75. The tabs are laid out at 1095 / 0.75 = 1460 and
        // shrink to the bar's width again. From 1460 on the scale stays at 1.
        const float scale = std::min(size.x / TABS_WIDTH, 1.f);
        wordMark.Shown(size.x >= WITH_WORD_MARK);
        tabs.At(CENTRE, {}, {size.x / scale, TOP_BAR_HEIGHT}).GetNode().SetScale(Vec2(scale));
    });
}

void BuildLayout(Element layout, bool landscape) {
    MakePage(layout);
    if (!landscape) {
        const Element header = layout.Add("Header").Top(HEADER_HEIGHT, {PAGE_MARGIN + 8, 10});
        AddLabel(header, "PageTitle", "", PAGE_TITLE).Fill({0, 0, 280, 0});
        AddWordMark(header, 76).At(RIGHT, {-12, 0});
    }
    // Left, top, right and bottom of what the panels leave free. The landscape layout has its tabs
    // at the top, and neither a header nor a bar at the bottom.
    const Insets bars = landscape ? Insets(0, TOP_BAR_HEIGHT, 0, 0) : Insets(0, HEADER_HEIGHT, 0, BOTTOM_BAR_HEIGHT);
    // The videos cover the avatars, which stay active beneath them.
    BuildCardList(layout.Add("PanelMyAvatars").Fill(bars), AVATARS, landscape);
    BuildCardList(layout.Add("PanelMyVideos").Fill(bars), VIDEOS, landscape);
    // Both start hidden, and the main screen shows them when their tab is current.
    for (const Template& panel : {ExportedVideosPanelTemplate(landscape), SettingsPanelTemplate(landscape)}) {
        Element(layout.GetNode().Instantiate(panel)).Fill(bars).Hidden();
    }
    AddTabBar(layout, landscape);
}

}  // namespace

Template MainScreenTemplate() {
    return {"PanelMain", [](Element root) {
                BuildLayout(root.Add("Portrait"), /*landscape=*/false);
                BuildLayout(root.Add("Landscape"), /*landscape=*/true);
            }};
}

}  // namespace harvelle
