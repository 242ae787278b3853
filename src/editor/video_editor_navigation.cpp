#include <utility>

#include "creator/character_creator.h"
#include "editor/home/main_screen.h"
#include "editor/navigation_panel.h"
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
    // WIRE tabs: stop both playbacks, close the scene preview, and show only `tab`
}

void VideoEditor::BackToMyVideos(HomeTab tab) {
    ReportScreen(static_cast<Screen>(tab));
    mMainScreen->SetActive(true);
    // WIRE tabs: stop both playbacks
    mVideoScenesPanel.SetActive(false);
    // WIRE tabs: ClearScenes, and hide the three tabs
    mMainScreen->OpenTab(tab);
}

void VideoEditor::ShowCharacterCreator(const std::shared_ptr<AvatarData>& avatar, CharacterCreatorCallback callback,
                                       bool weddingScene) {
    ReportScreen(Screen::AvatarCreator);
    mCharacterCreatorCallback = std::move(callback);
    mSavedMainScreenState = mMainScreen->IsActive();
    mSavedVideoScenesState = mVideoScenesPanel.IsActiveSelf();
    mMainScreen->SetActive(false);
    mVideoScenesPanel.SetActive(false);
    mCharacterCreator = Spawn<CharacterCreator>(*this, avatar.get(), weddingScene);
}

void VideoEditor::ReturnFromCharacterCreator(std::shared_ptr<AvatarData> newAvatar) {
    mMainScreen->SetActive(mSavedMainScreenState);
    mVideoScenesPanel.SetActive(mSavedVideoScenesState);
    if (const auto callback = std::exchange(mCharacterCreatorCallback, {})) callback(std::move(newAvatar));
}

void VideoEditor::RefreshVideos() {
    mMainScreen->RefreshCards();
}

void VideoEditor::RefreshScenes() {
    // WIRE tabs
}

void VideoEditor::RefreshMyScenes() {
    // WIRE tabs
}

void VideoEditor::RefreshMusicItems() {
    // WIRE tabs
}

std::shared_ptr<RenderTexture> VideoEditor::GetAvatarRenderTarget(size_t position) const {
    return mMainScreen->AvatarPortrait(position);
}

}  // namespace harvelle
