/*
 * Lays out the preview tab and carries a video from playback to its export window. A start of
 * playback builds a scenes sequence out of the available scenes and the player's timing, and a
 * stop drops it, so the export button works only while a sequence exists. Pressing it seeks and
 * holds the thumbnail's frame behind a connecting window, and asks for a session if the user has
 * none. Update then watches for the session and the picture, and passes both sequence and texture
 * on at the end of a frame.
 */
#include "editor/playback/preview_window.h"

#include <algorithm>

#include "editor/navigation_panel.h"
#include "editor/video_editor.h"
#include "foundation/records/music_data.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/user_data.h"
#include "foundation/ui/connecting_window.h"
#include "foundation/ui/widgets.h"
#include "online/analytics/events.h"
#include "online/export/export_video_window.h"
#include "online/web/task.h"
#include "online/web/web_tasks.h"
#include "platform/render/texture.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "scenes/full_video_render.h"

namespace harvelle {

Template PreviewWindowTemplate() {
    using namespace theme;
    using namespace ui;
    return {"PreviewWindow", [](Node& node) {
                const Element root = Element(node).Fill({0, NavigationPanel::HEIGHT, 0, 0}).Filled(INK);
                const Element backdrop = root.Add("Backdrop");
                const Element glow = backdrop.Add("Glow").Clip();
                AddDisc(glow, CENTRE, {}, 1400, Mix(INK, NIGHT, 0.5f));
                AddDisc(glow, CENTRE, {}, 1000, NIGHT);
                const Element sprinkles = AddSprinkles(backdrop).Fill({0, -40, 0, 0});
                const Element video = AddVideoPlayer(root);

                const Element sheet = root.Add("ContentContainer").Column(16, {72, 36, 72, 52}, CENTRE);
                const Element envelope = AddPicture(sheet, "Envelope");
                AddParagraph(sheet, "Headline", "Made with love", DIALOG_TITLE);
                AddParagraph(sheet, "Line", "Export your video when it feels just right.");
                sheet.Add("Gap").Height(20);
                AddButton(sheet, "RenderButton", "Export video", Tone::Primary, "Export").Height(120);

                root.BySize([=](Element, Vec2 size) {
                    const bool wide = size.x > 1.3f * size.y;
                    // In the tall layout the sheet takes what is left after 760 for the video,
                    // within limits: a height of 1200 gives 440, without the envelope, and a
                    // height of 1920 gives 1160, cut to 760.
                    const float extent = wide ? 620 : std::clamp(size.y - 760, 380.f, 760.f);
                    const Insets beside = wide ? Insets(0, 0, extent, 0) : Insets(0, 0, 0, extent);
                    MakeSheet(wide ? sheet.Right(extent) : sheet.Bottom(extent), wide ? Edge::Right : Edge::Bottom,
                              PAPER);
                    envelope.Shown(wide || extent > 540);
                    // The wide layout never passes this test, since its width is over 1.3 times
                    // its height.
                    sprinkles.Shown(size.y - extent > size.x * 0.9f);
                    backdrop.Fill(beside);
                    video.Fill({32, 32, beside.right + 32, beside.bottom + 32});
                    // The negative inset lets the glow run on under the sheet's rounded corners,
                    // which would otherwise show the bare backdrop.
                    glow.Fill({0, 0, wide ? -SHEET_RADIUS : 0, wide ? 0 : -SHEET_RADIUS});
                });
            }};
}

PreviewWindow::PreviewWindow(Node& panel, VideoEditor& editor)
    : PlaybackTab(panel, panel.Require("VideoContainer/VideoPlayer"), editor) {
    panel.Require<Button>("ContentContainer/RenderButton").Clicked.Add(*this, [this] { OnRenderButton(); });
}

void PreviewWindow::SetActive(bool show) {
    if (show == mNode.IsActiveSelf()) return;
    mNode.SetActive(show);
    show ? Play() : Stop();
}

void PreviewWindow::Update() {
    // Paused with no window open means that the export's dialogs are gone, so playback starts
    // over. OnRenderButton spawns its window before it pauses, which keeps this from undoing the
    // pause at once.
    if (IsPaused() && BaseWindow::WindowLevel() == 0) {
        Resume();
        SeekTime(0);
    }
    PlaybackTab::Update();
    // The export window copies the picture, so it waits until this frame has drawn it.
    if (IsReadyToExport()) mNode.GetStage().AtEndOfFrame(*this, [this] { OpenExportWindow(); });
}

void PreviewWindow::OnStopped() {
    mScenesSequence.reset();
    // A pending export has to end here, because OpenExportWindow dereferences the sequence that
    // was just dropped.
    if (mConnectingWindow) mConnectingWindow->OnCancel();
}

void PreviewWindow::GenerateSequence() {
    const auto video = mVideoEditor.GetCurrentVideo();
    const SequenceBuilder& builder = mVideoEditor.Builder();
    const SceneMusicSync::VideoSyncData& timing = mPlayer.SyncData();
    ScenesSequence& sequence = mScenesSequence.emplace();
    // Durations are indexed by the place in the whole video, so a skipped scene still uses up its
    // index. If the second of three scenes is unavailable, the third becomes the second item but
    // keeps mSceneDuration[2].
    for (size_t i = 0; i < video->mScenes.size(); ++i) {
        const VideoData::Scene& scene = *video->mScenes[i];
        if (builder.IsAvailable(scene))
            sequence.SceneParams.push_back(builder.CustomSceneToSequenceItem(scene, timing.mSceneDuration[i]));
    }
    // A music id that the catalogue doesn't know leaves the sequence without music, rather than
    // with an id that can't be resolved.
    if (MusicDataArray::GetInstance()->GetMusicById(video->mMusicId)) {
        sequence.MusicId = video->mMusicId;
        sequence.MusicSegments = timing.mMusicIntervals;
    }
}

void PreviewWindow::OnRenderButton() {
    if (mConnectingWindow || !mScenesSequence) return;
    TrackExport();
    mConnectingWindow = Spawn<ConnectingWindow>("Connecting...", mVideoEditor, [this] { OnExportCancel(); });
    // The window is stored before the request starts, because a failure takes it out of
    // mConnectingWindow to show its message. With a session at hand no task is made, and the
    // export waits for the picture alone.
    if (UserData::GetInstance().mSessionId.empty()) RequestSession();

    const SequenceBuilder& builder = mVideoEditor.Builder();
    const auto first = std::ranges::find_if(mVideoEditor.GetCurrentVideo()->mScenes,
                                            [&](const auto& scene) { return builder.IsAvailable(*scene); });
    SeekPicture((*first)->GetSceneData()->mScreenshotTime);
    Pause();
}

void PreviewWindow::TrackExport() {
    Analytics& analytics = Analytics::GetInstance();
    // The exchange reads and sets the flag in one step. This flag is saved with the user data, so
    // the time to the first export is reported once per user, while mExportVideoTracked lasts only
    // as long as this object.
    if (UserData& user = UserData::GetInstance(); !std::exchange(user.mExportButtonPressed, true)) {
        mVideoEditor.SaveUserData();
        constexpr std::int64_t TICKS_PER_MINUTE = 60 * Clock::TICKS_PER_SECOND;
        const std::int64_t ticks = mNode.GetStage().GetClock().UtcTicks() - user.mStartTimestamp;
        // The division drops the started minute: 150 seconds are reported as 2.
        analytics.AddEvent(Analytics::MeasureTimeEvent(Analytics::MeasureTimeEvent::Type::FirstExport,
                                                       static_cast<int>(ticks / TICKS_PER_MINUTE)));
    }
    if (!std::exchange(mExportVideoTracked, true))
        analytics.AddEvent(Analytics::ActionPerformedEvent(Analytics::ActionPerformedEvent::Type::ExportClicked));
}

void PreviewWindow::RequestSession() {
    mGetSessionTask = VideoRenderApi::AuthTempLoginTask::Create(
        0, [this](const std::string& sessionId) { OnTempLoginSuccess(sessionId); },
        [this](int, const std::string& message) { OnSessionRequestError(message); });
    VideoRenderApi::GetInstance().AddTask(*this, mGetSessionTask);
}

void PreviewWindow::OnTempLoginSuccess(const std::string& sessionId) {
    // Clearing the task is what lets the export go on, as IsReadyToExport holds back while it is
    // set.
    mGetSessionTask = nullptr;
    UserData& user = UserData::GetInstance();
    user.mSessionId = sessionId;
    user.mUseCloud = false;
    mVideoEditor.SaveUserData();
}

void PreviewWindow::OnSessionRequestError(const std::string& message) {
    mGetSessionTask = nullptr;
    // Emptying mConnectingWindow lets the export button work again, while the same window goes on
    // to show the error.
    ShowFailure(std::exchange(mConnectingWindow, nullptr), message);
}

void PreviewWindow::OnExportCancel() {
    mConnectingWindow = nullptr;
    // The task is null if the session had already come or was never needed.
    if (const auto task = std::exchange(mGetSessionTask, nullptr)) task->Cancel();
}

bool PreviewWindow::IsReadyToExport() const {
    return mConnectingWindow && !mGetSessionTask && IsPictureCurrent();
}

void PreviewWindow::OpenExportWindow() {
    // Asks again, since the export may have been cancelled between Update and the end of the
    // frame.
    if (!IsReadyToExport()) return;
    // With the member emptied IsReadyToExport turns false, so the next Update doesn't open a
    // second export window.
    std::exchange(mConnectingWindow, nullptr)->Finish();
    Spawn<ExportVideoWindow>(mVideoEditor, *mVideoEditor.GetCurrentVideo(), mScenesSequence->ConvertToString(),
                             *mPlayer.GetRenderTexture(),
                             [this] { mVideoEditor.BackToMyVideos(HomeTab::ExportedVideos); });
}

}  // namespace harvelle
