/*
 * Moves the user between the main screen, the scenes panel with its tabs, and the character
 * creator by switching views on and off. EditVideo leads into the scenes panel and BackToMyVideos
 * leads out again, clearing the scenes and music of the visit. ShowCharacterCreator hides both
 * views and remembers which were active. ReturnFromCharacterCreator restores them and passes on
 * the result, so it relies on the state the former saved.
 */
#include <utility>

#include "creator/character_creator.h"
#include "editor/home/main_screen.h"
#include "editor/navigation_panel.h"
#include "editor/playback/music_window.h"
#include "editor/playback/preview_window.h"
#include "editor/scenes_tab/manage_video_window.h"
#include "editor/video_editor.h"
#include "online/analytics/events.h"

namespace harvelle {
namespace {

using Screen = Analytics::ScreenEvent::Screen;

void ReportScreen(Screen screen) {
    Analytics::GetInstance().AddEvent(Analytics::ScreenEvent(screen));
}

}  // namespace

void VideoEditor::EditVideo(std::shared_ptr<VideoData> video, EditorTab openTab) {
    // The video must not be null, since its scenes are read a few lines down.
    mCurrentVideo = std::move(video);
    mMainScreen->SetActive(false);
    mVideoScenesPanel.SetActive(true);
    // The bar still shows what the video before allowed, and only the scenes tab would put that right.
    mNavigationPanel->SetPreviewAvailable(!mCurrentVideo->mScenes.empty());
    mNavigationPanel->OpenTab(openTab);
    ReportScreen(Screen::SceneManagement);
}

void VideoEditor::OpenTab(EditorTab tab) {
    if (tab == EditorTab::AddScenesNew) ShowWorkingWindow(/*waitRender=*/true);
    // The tabs share the scene player and the audio source, so one lets go before the next starts.
    mManageVideoWindow->Preview().Close();
    mMusicWindow->Stop();
    mPreviewWindow->Stop();
    // At most one window ends up active; a tab other than these three leaves them all off.
    mManageVideoWindow->SetActive(tab == EditorTab::AddScenesNew);
    mMusicWindow->SetActive(tab == EditorTab::AddMusic);
    mPreviewWindow->SetActive(tab == EditorTab::PreviewVideo);
}

void VideoEditor::BackToMyVideos(HomeTab tab) {
    // The cast needs each HomeTab value to equal that of the matching Screen, so reordering either
    // enumeration changes what is reported.
    ReportScreen(static_cast<Screen>(tab));
    mMainScreen->SetActive(true);
    mVideoScenesPanel.SetActive(false);
    mManageVideoWindow->ClearScenes();
    mManageVideoWindow->SetActive(false);
    mMusicWindow->SetActive(false);
    mPreviewWindow->SetActive(false);
    PlaybackTab::ForgetMusic();
    mMainScreen->OpenTab(tab);
}

void VideoEditor::ShowCharacterCreator(const std::shared_ptr<AvatarData>& avatar, CharacterCreatorCallback callback,
                                       bool weddingScene) {
    ReportScreen(Screen::AvatarCreator);
    mCharacterCreatorCallback = std::move(callback);
    // Both states have to be read before the views are switched off, or the return would restore
    // two hidden views.
    mSavedMainScreenState = mMainScreen->IsActive();
    mSavedVideoScenesState = mVideoScenesPanel.IsActiveSelf();
    mMainScreen->SetActive(false);
    mVideoScenesPanel.SetActive(false);
    mCharacterCreator = Spawn<CharacterCreator>(*this, avatar.get(), weddingScene);
}

void VideoEditor::ReturnFromCharacterCreator(std::shared_ptr<AvatarData> newAvatar) {
    mMainScreen->SetActive(mSavedMainScreenState);
    mVideoScenesPanel.SetActive(mSavedVideoScenesState);
    // The member is emptied before the call, so a callback that opens the creator again can store
    // a new one without losing it. An empty callback is skipped.
    if (const auto callback = std::exchange(mCharacterCreatorCallback, {})) callback(std::move(newAvatar));
}

void VideoEditor::RefreshVideos() {
    mMainScreen->RefreshCards();
}

void VideoEditor::RefreshScenes() {
    mManageVideoWindow->RefreshScenes();
}

void VideoEditor::RefreshMusicItems() {
    mMusicWindow->RefreshMusicItems();
}

std::shared_ptr<RenderTexture> VideoEditor::GetAvatarRenderTarget(size_t position) const {
    return mMainScreen->AvatarPortrait(position);
}

}  // namespace harvelle
