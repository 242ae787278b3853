#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/ui/element.h"
#include "online/web/video_render_api.h"
#include "platform/scene/tracked.h"

namespace harvelle {

class AudioClip;
class AudioSource;
class ConnectingWindow;
class FullVideoRender;
class Slider;
class TextureImage;
class VideoEditor;

/// Adds "VideoContainer/VideoPlayer" with its "Slider" to an ink panel, and returns the container. The two are as
/// large as fits it.
ui::Element AddVideoPlayer(ui::Element panel);

/// What the music tab and the preview tab share: the current video plays with its music in an endless loop, and a
/// slider follows and seeks.
class PlaybackTab : public Tracked {
public:
    /// Starts from the beginning; with music, once its file has loaded.
    void Play();
    /// Also gives up a music that is still loading.
    void Stop();
    void Pause();
    void Resume();
    /// Moves the picture and the music.
    void SeekTime(double seconds);
    /// Call it once a frame, between the steps of the scheduler and the whole-video player.
    virtual void Update();
    /// Lets go of the music that the two tabs keep between them, once the user has left them.
    static void ForgetMusic();

protected:
    /// The panel starts hidden. `player` is the "VideoPlayer" under it.
    PlaybackTab(Node& panel, Node& player, VideoEditor& editor);

    virtual void OnStarted() {}
    virtual void OnStopped() {}

    bool IsPaused() const { return mPaused; }
    /// Leaves the music where it is.
    void SeekPicture(double seconds);
    /// Whether this frame draws the moment that was last asked for.
    bool IsPictureCurrent() const;

    /// The window stays until the user closes it, and no longer reports that.
    static void ShowFailure(const Ref<ConnectingWindow>& window, const std::string& message);

    VideoEditor& mVideoEditor;
    Node& mNode;
    FullVideoRender& mPlayer;

private:
    void LoadMusic(const std::string& file);
    void OnMusicLoadSuccess(std::shared_ptr<const AudioClip> clip);
    void OnLoadMusicError(const std::string& message);
    void OnLoadMusicCancel();
    void Start(std::shared_ptr<const AudioClip> music);
    void SeekMusic(double seconds);
    void FollowMusicIntervals();
    void OnSliderChange(float value);

    TextureImage& mTextureImage;
    Slider& mSlider;
    AudioSource& mAudio;
    bool mPlaying = false;
    bool mPaused = false;
    bool mIgnoreChanges = false;
    size_t mMusicIntervalId = 0;
    /// The player takes no seek while it changes scenes; the last one waits here.
    std::optional<double> mPendingSeek;
    Ref<ConnectingWindow> mLoadingWindow;
    VideoRenderApi::TaskPtr mLoadMusicTask;
};

}  // namespace harvelle
