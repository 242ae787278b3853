#pragma once

#include "editor/playback/playback_tab.h"
#include "editor/screen_timer.h"
#include "platform/scene/node.h"

namespace harvelle {

struct MusicData;

Template MusicWindowTemplate();
Template MusicItemTemplate();

/// The music tab: a list to choose the video's music from, and the video playing with it.
class MusicWindow final : public PlaybackTab {
public:
    MusicWindow(Node& panel, VideoEditor& editor);

    void SetActive(bool show);
    /// Lists silence and the musics that pass the tab bar's filter. The playback goes on.
    void RefreshMusicItems();
    /// Puts the player beside the list on a wide screen, else under it.
    void Arrange(float aspectRatio);

private:
    void AddMusicItem(const MusicData& music);
    void OnMusicChange(int musicId);

    Node& mContent;
    ScreenTimer mScreenTimer;
};

}  // namespace harvelle
