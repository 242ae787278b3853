/*
 * Plays the current video in step with its music and ties both to a slider. Play either starts at
 * once or first loads the music behind a waiting window, and both ways end in Start. From then on
 * Update moves the slider, retries a seek that the player could not take yet, and makes the sound
 * jump between the parts of the music that the player's sync data names. The player, the audio
 * source and the last loaded clip are shared with the other tab, so Stop has to leave them clear
 * for the next user.
 */
#include "editor/playback/playback_tab.h"

#include <algorithm>
#include <chrono>

#include "editor/video_editor.h"
#include "foundation/records/music_data.h"
#include "foundation/ui/connecting_window.h"
#include "foundation/ui/widgets.h"
#include "online/web/task.h"
#include "online/web/web_tasks.h"
#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/system/log.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "scenes/full_video_render.h"

namespace harvelle {
namespace {

using Stopwatch = std::chrono::steady_clock;

auto MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Stopwatch::now() - start).count();
}

/// The music that played last, shared by both tabs, so that going from one to the other, or to the creator and back,
/// does not load the same file again. One of the `Services`.
struct LastMusic {
    std::string file;
    std::shared_ptr<const AudioClip> clip;
};

}  // namespace

ui::Element AddVideoPlayer(ui::Element panel) {
    using namespace ui;
    constexpr float SLIDER_ROOM = 76;
    const Element container = panel.Add("VideoContainer");
    const Element player = AddStill(container, "VideoPlayer", theme::INPUT_RADIUS);
    player.Get<Image>().SetColor(theme::DUSK);
    AddSlider(player, "Slider", Ground::Ink).Bottom(44, {12, 0, 12, -SLIDER_ROOM});
    return container.BySize([player](Element, Vec2 size) {
        // Fits a 16:9 picture with the slider's room below it. A container of 720 by 600 allows a
        // height of min(524, 405) = 405, so the player is 720 by 405. Moving it by half the
        // slider's room centres player and slider together.
        const float height = std::min(size.y - SLIDER_ROOM, size.x * 9 / 16);
        player.At(CENTRE, {0, SLIDER_ROOM / 2}, {height * 16 / 9, height});
    });
}

PlaybackTab::PlaybackTab(Node& panel, Node& player, VideoEditor& editor)
    : mVideoEditor(editor),
      mNode(panel),
      mPlayer(editor.GetFullVideoRender()),
      mTextureImage(player.Require<TextureImage>()),
      mSlider(player.Require<Slider>("Slider")),
      mAudio(editor.Music()) {
    mNode.SetActive(false);
    mSlider.ValueChanged.Add(*this, [this](float value) { OnSliderChange(value); });
}

void PlaybackTab::Play() {
    // Clears the shared player and audio, and a load still under way, before anything new begins.
    Stop();
    const auto video = mVideoEditor.GetCurrentVideo();
    const SequenceBuilder& builder = mVideoEditor.Builder();
    // With no scene available nothing starts, and the tab stays stopped.
    if (std::ranges::none_of(video->mScenes, [&](const auto& scene) { return builder.IsAvailable(*scene); })) return;

    if (const auto music = MusicDataArray::GetInstance()->GetMusicById(video->mMusicId)) {
        LoadMusic(music->AudioFile());
    } else {
        Start(nullptr);
    }
}

void PlaybackTab::LoadMusic(const std::string& file) {
    // The clip is tested as well as the name, because a fresh or forgotten record holds none.
    if (const auto& last = Services::GetOrEmplace<LastMusic>(); last.clip && last.file == file) {
        Start(last.clip);
        return;
    }
    mLoadingWindow = Spawn<ConnectingWindow>("Loading music...", mVideoEditor, [this] { OnLoadMusicCancel(); });
    mLoadMusicTask = VideoRenderApi::GetMusicTask::Create(
        (Services::Get<Resources>().Folder() / file).string(), 0,
        [this, file, start = Stopwatch::now()](std::shared_ptr<const AudioClip> clip) {
            Log::Debug("Music Loading Time: {}ms", MillisecondsSince(start));
            // Stores a copy of the pointer, so it must come before the clip is moved on in the
            // next line.
            Services::GetOrEmplace<LastMusic>() = {file, clip};
            OnMusicLoadSuccess(std::move(clip));
        },
        [this](int, const std::string& message) { OnLoadMusicError(message); });
    VideoRenderApi::GetInstance().AddTask(*this, mLoadMusicTask);
}

void PlaybackTab::OnMusicLoadSuccess(std::shared_ptr<const AudioClip> clip) {
    mLoadMusicTask = nullptr;
    const auto start = Stopwatch::now();
    Start(std::move(clip));
    Log::Debug("Music Sync Generation Time: {}ms", MillisecondsSince(start));
    // Closed after Start, so the window also covers the time that Start takes. The member is
    // emptied first, so a later Stop finds no window to cancel.
    if (const auto window = std::exchange(mLoadingWindow, nullptr)) window->Finish();
}

void PlaybackTab::OnLoadMusicError(const std::string& message) {
    mLoadMusicTask = nullptr;
    ShowFailure(std::exchange(mLoadingWindow, nullptr), message);
}

void PlaybackTab::ShowFailure(const Ref<ConnectingWindow>& window, const std::string& message) {
    if (!window) return;
    // The old callback leads to OnLoadMusicCancel, which acts on whatever load is current. Left in
    // place, closing this failed window could cancel a newer one.
    window->SetCancelCallback({});
    window->SetErrorMessage("Failed. " + message);
}

void PlaybackTab::OnLoadMusicCancel() {
    mLoadingWindow = nullptr;
    // The task is taken out of the member before Cancel, so nothing that runs during the call
    // finds it still set.
    if (const auto task = std::exchange(mLoadMusicTask, nullptr)) task->Cancel();
}

void PlaybackTab::Start(std::shared_ptr<const AudioClip> music) {
    // The order matters: SeekTime ignores calls unless `mPlaying` is set, and SeekMusic needs both
    // the clip and the sync data of the started player. The callback seeks to 0 whenever the video
    // finishes, which makes the loop.
    mPlaying = true;
    mTextureImage.SetTexture(mPlayer.GetRenderTexture());
    mPlayer.Play([this] { SeekTime(0); }, /*pauseOnFinish=*/true);
    mAudio.SetClip(std::move(music));
    SeekMusic(0);
    OnStarted();
}

void PlaybackTab::Stop() {
    // Comes before the test of `mPlaying`, which is still false while the music loads.
    if (mLoadingWindow) mLoadingWindow->OnCancel();
    if (!std::exchange(mPlaying, false)) return;
    mPaused = false;
    mPendingSeek.reset();
    mPlayer.Stop();
    // The player is shared, so a pause must not carry over to whoever plays next.
    mPlayer.Resume();
    mAudio.Stop();
    mAudio.SetClip(nullptr);
    // The texture goes on to show other videos.
    mTextureImage.SetTexture(nullptr);
    OnStopped();
}

void PlaybackTab::Pause() {
    // The exchange sets the flag and tells whether it was set already, so a second Pause does
    // nothing. Resume mirrors this, and also does nothing after Stop has cleared the flag.
    if (!mPlaying || std::exchange(mPaused, true)) return;
    mAudio.Pause();
    mPlayer.Pause();
}

void PlaybackTab::Resume() {
    if (!std::exchange(mPaused, false)) return;
    mAudio.UnPause();
    mPlayer.Resume();
}

void PlaybackTab::SeekTime(double seconds) {
    if (!mPlaying) return;
    SeekPicture(seconds);
    SeekMusic(seconds);
}

void PlaybackTab::SeekPicture(double seconds) {
    // The target is stored first and taken out again only if the player can seek now. Otherwise
    // Update retries it each frame, and a newer seek simply replaces it.
    mPendingSeek = std::clamp(seconds, 0.0, mPlayer.TotalDuration());
    if (mPlayer.IsPlaying()) mPlayer.SetTime(*std::exchange(mPendingSeek, std::nullopt));
}

bool PlaybackTab::IsPictureCurrent() const {
    return !mPendingSeek && mPlayer.IsPlaying();
}

void PlaybackTab::SeekMusic(double seconds) {
    if (!mAudio.Clip()) return;
    const std::vector<TimeRange>& intervals = mPlayer.SyncData().mMusicIntervals;
    // Walks the intervals, using up `seconds` on the way. With intervals 10 to 14 and 30 to 35, a
    // seek to 6 passes the first (length 4) with 2 left, and sets the audio to 32. A seek to 9 or
    // more passes both, so the sound stops and the index stays at the end.
    for (mMusicIntervalId = 0; mMusicIntervalId < intervals.size(); ++mMusicIntervalId) {
        const auto [from, to] = intervals[mMusicIntervalId];
        if (seconds < to - from) {
            // The sound may have stopped at the end of the last interval, so a seek back has to
            // start it again. During a pause it is only moved.
            if (!mPaused && !mAudio.IsPlaying()) mAudio.Play();
            mAudio.SetTime(from + seconds);
            return;
        }
        seconds -= to - from;
    }
    mAudio.Stop();
}

void PlaybackTab::FollowMusicIntervals() {
    const std::vector<TimeRange>& intervals = mPlayer.SyncData().mMusicIntervals;
    if (!mAudio.Clip() || mMusicIntervalId >= intervals.size()) return;
    // With the same intervals, audio at 14.02 has overrun by 0.02 and goes on at 30.02. After the
    // last interval it stops, and stays so until SeekMusic sets the index anew.
    const double overrun = mAudio.Time() - intervals[mMusicIntervalId].mTimeTo;
    if (overrun <= 0) return;
    if (++mMusicIntervalId < intervals.size()) {
        // Carrying the overrun keeps the beat, and the music level with the pictures.
        mAudio.SetTime(intervals[mMusicIntervalId].mTimeFrom + overrun);
    } else {
        mAudio.Stop();
    }
}

void PlaybackTab::Update() {
    // SetValue may report a change just as the user's drag does. The flag keeps OnSliderChange
    // from taking the frame's own update for a seek.
    mIgnoreChanges = true;
    mSlider.SetValue(mPlaying ? static_cast<float>(mPlayer.CurrentTime() / mPlayer.TotalDuration()) : 0);
    mIgnoreChanges = false;
    if (!mPlaying) return;
    if (mPendingSeek) SeekPicture(*mPendingSeek);
    FollowMusicIntervals();
}

void PlaybackTab::ForgetMusic() {
    // An empty record has no clip, so the next LoadMusic reads its file again, even if it is the
    // same one.
    Services::GetOrEmplace<LastMusic>() = {};
}

void PlaybackTab::OnSliderChange(float value) {
    // The slider gives a fraction of the whole: 0.25 of a 40 second video seeks to 10 seconds.
    if (!mIgnoreChanges) SeekTime(mPlayer.TotalDuration() * value);
}

}  // namespace harvelle
