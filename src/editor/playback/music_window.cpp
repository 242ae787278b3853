/*
 * Shows the music list beside or above a video player and plays the current video with the chosen
 * music. Opening the tab fills the list and starts playback through `PlaybackTab`; closing it
 * stops that. Picking a row writes the music's id into the current video, saves the user record
 * and starts again from the beginning. The video's stored id is the one source of truth: both the
 * marked row and the music played are looked up from it.
 */
#include "editor/playback/music_window.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "editor/navigation_panel.h"
#include "editor/video_editor.h"
#include "foundation/records/music_data.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/stage.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"

namespace harvelle {
namespace {

using namespace theme;
using namespace ui;

// Marks the silent row, and is stored in the video when that row is picked. It must not be the id
// of a real music.
constexpr int NO_MUSIC = -1;
constexpr float ROW_GAP = 10;

/// A picture for the room under a short list.
void AddRecord(Element selector, Element content) {
    const Element room = selector.Add("Room");
    const Element record = AddPicture(room, "Record");
    // Runs when the room or the list changes size, and always scales from the size the picture had
    // when built. With a natural size of 400 by 400 and 300 by 600 free, the scale is 0.75 and the
    // picture sits 150 above the lower margin. A list longer than the selector makes free.y
    // negative, and with it the scale, so the picture is hidden.
    const auto fit = [=, natural = RectOf(record).Size()](Element, Vec2) {
        constexpr float LEAST_SCALE = 0.5f;
        const Vec2 free = RectOf(selector).Size() - Vec2(0, RectOf(content).Size().y + 20) - 2 * PAGE_MARGIN;
        const float scale = std::min({free.x / natural.x, free.y / natural.y, 1.f});
        record.Shown(scale >= LEAST_SCALE)
            .At(BOTTOM, {0, PAGE_MARGIN + (free.y - natural.y * scale) / 2}, natural * scale);
    };
    room.BySize(fit);
    content.BySize(fit);
}

}  // namespace

Template MusicWindowTemplate() {
    return {"MusicWindow", [](Node& node) {
                const Element root = Element(node).Fill({0, NavigationPanel::HEIGHT, 0, 0});
                const Element selector = root.Add("MusicSelector");
                const Element content = MakeScroll(selector, Scroll::Vertical);
                content.Column(ROW_GAP, {32, 28, 32, 28}).HugHeight().Exclusive();
                AddRecord(selector, content);

                const Element preview = root.Add("VideoPreview");
                MakeSheet(preview.Add("TopSeparator"), Edge::Bottom, INK);
                MakeSheet(preview.Add("LeftSeparator"), Edge::Right, INK);
                AddVideoPlayer(preview);
                AddParagraph(preview, "DisclaimerText",
                             "Your scenes change in time with the music, so each tune gives the video its own length.",
                             BODY.In(LILAC))
                    .Bottom(180, {64, 0, 64, 80});
            }};
}

Template MusicItemTemplate() {
    return {"MusicItem", [](Node& root) { MakeMusicRow(root).Solid({0, ROW_GAP / 2}); }};
}

MusicWindow::MusicWindow(Node& panel, VideoEditor& editor)
    : PlaybackTab(panel, panel.Require("VideoPreview/VideoContainer/VideoPlayer"), editor),
      mContent(panel.Require("MusicSelector/Viewport/Content")),
      mScreenTimer(panel.GetStage().GetClock(), Analytics::MeasureTimeEvent::Type::MusicSelection) {}

void MusicWindow::SetActive(bool show) {
    // Without this, showing a tab that is already open would restart its video.
    if (show == mNode.IsActiveSelf()) return;
    mNode.SetActive(show);
    mScreenTimer.SetShown(show);
    if (show) {
        RefreshMusicItems();
        Play();
    } else {
        Stop();
    }
}

void MusicWindow::RefreshMusicItems() {
    mContent.DestroyChildren();
    // A local record is enough for the silent row, as the row's handler copies the id and keeps no
    // reference to the record.
    MusicData silence;
    silence.mUniqueId = NO_MUSIC;
    silence.mTitle = "None (Silent)";
    AddMusicItem(silence);

    const std::string& filter = mVideoEditor.GetNavigationPanel().CurrentFilterMusic();
    for (const auto& music : MusicDataArray::GetInstance()->mMusics) {
        // A tag must match the filter exactly; the silent row above is added whatever the filter.
        if (filter.empty() || std::ranges::count(music->mTags, filter) > 0) AddMusicItem(*music);
    }
}

void MusicWindow::AddMusicItem(const MusicData& music) {
    const Element row = mContent.Instantiate(MusicItemTemplate());
    row["Name"].Text(music.mTitle);
    row["Tags"].Text(fmt::format("{}", fmt::join(music.mTags, ", ")));
    if (music.mUniqueId == NO_MUSIC) SetIcon(row["Icon"], "Mute");

    // The lookup gives null for NO_MUSIC and for an id that is not in the music list, and then the
    // silent row is marked. If the filter leaves out the chosen music, no row is marked, though
    // its playback goes on.
    const auto chosen = MusicDataArray::GetInstance()->GetMusicById(mVideoEditor.GetCurrentVideo()->mMusicId);
    auto& toggle = row.Get<Toggle>();
    // Set before the handler is added, so that marking the current row while the list is built
    // can't save the record and restart playback.
    toggle.SetOn(music.mUniqueId == (chosen ? chosen->mUniqueId : NO_MUSIC));
    toggle.ValueChanged.Add(*this, [this, id = music.mUniqueId](bool on) {
        // The row that loses its mark reports false, which is ignored; the newly marked one does
        // the work.
        if (on) OnMusicChange(id);
    });
}

void MusicWindow::OnMusicChange(int musicId) {
    // Must come before Play, which looks up the music by this id.
    mVideoEditor.GetCurrentVideo()->mMusicId = musicId;
    mVideoEditor.SaveUserData();
    Play();
}

void MusicWindow::Arrange(float aspectRatio) {
    constexpr float SIDE_BY_SIDE_FROM = 1.15f, PLAYER_WIDTH = 800, PLAYER_HEIGHT = 660;
    // An aspect ratio of 1.6 puts the player in a column 800 wide at the right; 0.7 puts it in a
    // strip 660 high at the bottom. The selector keeps the same measure free on that side, so the
    // two constants serve both panels.
    const bool sideBySide = aspectRatio >= SIDE_BY_SIDE_FROM;
    const Element selector = mNode.Require("MusicSelector"), preview = mNode.Require("VideoPreview");
    preview["DisclaimerText"].Shown(sideBySide);
    preview["LeftSeparator"].Shown(sideBySide);
    preview["TopSeparator"].Shown(!sideBySide);
    if (sideBySide) {
        selector.Fill({0, 0, PLAYER_WIDTH, 0});
        preview.Right(PLAYER_WIDTH)["VideoContainer"].Fill({PAGE_MARGIN, 100, PAGE_MARGIN, 240});
    } else {
        selector.Fill({0, 0, 0, PLAYER_HEIGHT});
        preview.Bottom(PLAYER_HEIGHT)["VideoContainer"].Fill({PAGE_MARGIN, 36, PAGE_MARGIN, 28});
    }
}

}  // namespace harvelle
