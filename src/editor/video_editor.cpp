/*
 * Sets up the application's screens and renderers, steps them each frame and fits them to the
 * display. OnCreate makes the screens before the first layout, because UpdatePanelSize calls into
 * them without checking. Afterwards Update drives everything, and compares the measured panel with
 * the saved metrics to decide when to lay out again. The busy overlay and the terms dialog are
 * also settled there, from flags and references that the other methods set.
 */
#include "editor/video_editor.h"

#include <cmath>
#include <utility>

#include "character/render_list.h"
#include "creator/character_creator.h"
#include "editor/home/main_screen.h"
#include "editor/navigation_panel.h"
#include "editor/playback/music_window.h"
#include "editor/playback/preview_window.h"
#include "editor/scenes_tab/manage_video_window.h"
#include "editor/version_check.h"
#include "foundation/records/body_data.h"
#include "foundation/records/user_data.h"
#include "foundation/ui/terms_window.h"
#include "foundation/ui/working_window.h"
#include "online/analytics/events.h"
#include "platform/animation/timeline.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"

namespace harvelle {
namespace {

constexpr Vec2 PORTRAIT_REFERENCE{1080, 1920};
constexpr Vec2 LANDSCAPE_REFERENCE{1920, 1080};
/// A change of the screen's size by up to this many canvas units is no reason to lay out again.
constexpr float SIZE_TOLERANCE = 2;

}  // namespace

// The initialisers depend on one another: the builder needs the scene controller, the still
// renderer needs the builder, and the full renderer needs both the still renderer and the music
// sync. The order of the members in the class must therefore stay as it is.
VideoEditor::VideoEditor(Node& root, Settings settings)
    : Behaviour(root),
      mSettings(std::move(settings)),
      mCanvas(root.Require<Canvas>()),
      mVideoScenesPanel(root.Require("PanelVideoScenes")),
      mSceneController(root.Parent()->Require<ScenesController>("Scenes")),
      mBuilder(*this, mSceneController),
      mSceneMusicSync([this](std::string_view scene) {
          const Timeline* timeline = mSceneController.GetTimeline(scene);
          // A scene without a timeline counts as having no length.
          return timeline ? timeline->Duration() : 0;
      }),
      mSceneRender(mBuilder),
      mFullVideoRender(mSceneRender, mSceneMusicSync) {}

// Defined here because the class holds unique pointers to types that its header only declares, and
// destroying them needs the full definitions.
VideoEditor::~VideoEditor() = default;

void VideoEditor::OnCreate() {
    Analytics::GetInstance().AddEvent(Analytics::LoadTimeEvent(Analytics::LoadTimeEvent::Type::EngineStart));
    Analytics::GetInstance().AddEvent(Analytics::ScreenEvent(Analytics::ScreenEvent::Screen::MyVideos));

    mVideoScenesPanel.SetActive(false);
    mManageVideoWindow = std::make_unique<ManageVideoWindow>(mVideoScenesPanel.Require("ManageVideo"), *this);
    mMusicWindow = std::make_unique<MusicWindow>(mVideoScenesPanel.Require("MusicWindow"), *this);
    mPreviewWindow = std::make_unique<PreviewWindow>(mVideoScenesPanel.Require("PreviewWindow"), *this);
    mNavigationPanel = std::make_unique<NavigationPanel>(mVideoScenesPanel.Require("NavigationPanel"), *this);
    mMainScreen = std::make_unique<MainScreen>(GetNode().Require("PanelMain"), *this);
    // Needs all five screens above. The video panel is still inactive, so this first layout starts
    // no music or preview.
    UpdatePanelSize();
    mVersionCheck = std::make_unique<VersionCheck>(*this, GetNode().GetStage().GetClock());

    RefreshVideos();
    // A user without videos is taken straight to the dialog for making one.
    if (GetUserData().mVideos.empty()) OnAddNewVideo(NEW_VIDEO);
}

void VideoEditor::Update() {
    mSceneRender.Update();
    mManageVideoWindow->Update();
    mMusicWindow->Update();
    mPreviewWindow->Update();
    mFullVideoRender.Update();
    mMainScreen->Update();
    Analytics::GetInstance().Update();

    // Only an overlay that was asked to wait for the renders is closed here; one shown without
    // waitRender stays until HideWorkingWindow is called.
    if (mWaitingRenderWindow && mSceneRender.AllRendersFinished()) {
        mWaitingRenderWindow = false;
        HideWorkingWindow();
    }
    if (IsPanelSizeChanged()) UpdatePanelSize();
    // A deleted account has accepted nothing, but its user is first to read that the deletion has worked.
    if (!GetUserData().mAcceptedTOS && !mUserTOSDialog && !GetNode().Find("ConnectingWindow")) {
        mUserTOSDialog = Spawn<TermsWindow>(*this, [this] { OnUserAcceptedTOS(); });
    }
}

double VideoEditor::EngineTime() const {
    return GetNode().GetStage().GetClock().Time();
}

const BodyData& VideoEditor::GetBodyData() const {
    return *BodyData::GetInstance();
}

BodyData& VideoEditor::GetBodyData() {
    return *BodyData::GetInstance();
}

const UserData& VideoEditor::GetUserData() const {
    return UserData::GetInstance();
}

SceneCharacter VideoEditor::AvatarToSceneCharacter(const AvatarData& avatar) const {
    // The qualified name is needed: inside the class, the plain one would find this method and not
    // the free function.
    return harvelle::AvatarToSceneCharacter(GetBodyData(), &avatar);
}

AudioSource& VideoEditor::Music() const {
    return GetNode().Parent()->Require<AudioSource>("Music");
}

void VideoEditor::SaveUserData() const {
    GetUserData().SaveToPrefs();
}

void VideoEditor::ShowWorkingWindow(bool waitRender) {
    // An overlay that is already open is used again. Passing false does not cancel a wait that an
    // earlier call asked for.
    if (!mWorkingWindow) mWorkingWindow = Spawn<WorkingWindow>(WorkingWindowTemplate(), GetNode());
    if (waitRender) mWaitingRenderWindow = true;
}

void VideoEditor::HideWorkingWindow() {
    if (mWorkingWindow) mWorkingWindow->Close();
}

void VideoEditor::OnUserAcceptedTOS() {
    UserData::GetInstance().mAcceptedTOS = true;
    SaveUserData();
    using Action = Analytics::ActionPerformedEvent;
    Analytics::GetInstance().AddEvent(Action(Action::Type::UserAcceptedTOS));
}

// PanelMax is measured because UpdatePanelSize leaves its anchors alone, whereas the other two
// panels are moved into the safe area. A change of exactly 2 units on an axis is still ignored.
bool VideoEditor::IsPanelSizeChanged() const {
    const Vec2 change = GetNode().Require<RectTransform>("PanelMax").Size() - mMetrics.mSavedScreenSize;
    return std::abs(change.x) > SIZE_TOLERANCE || std::abs(change.y) > SIZE_TOLERANCE;
}

void VideoEditor::UpdatePanelSize() {
    // The scaling comes first, so that every screen measures itself in the units that it will be drawn in.
    const Vec2 pixels = mCanvas.PixelSize();
    // A square screen counts as portrait. The exchange stores the new orientation and compares the
    // old one with it, so turned is true only for the layout in which the orientation flips.
    const bool portrait = pixels.x <= pixels.y;
    const bool turned = std::exchange(mMetrics.mPortraitOrientation, portrait) != portrait;
    if (turned) mCanvas.SetScaling(portrait ? PORTRAIT_REFERENCE : LANDSCAPE_REFERENCE, portrait ? 0 : 1);

    // Read after the scaling, as the size is in canvas units. A size saved before it would look
    // like another change in the next frame.
    mMetrics.mSavedScreenSize = GetNode().Require<RectTransform>("PanelMax").Size();
    mMetrics.mScreenAspectRatio = pixels.x / pixels.y;
    mMetrics.mSafeArea = mCanvas.SafeArea();
    // Dividing by the pixel size turns the safe area into fractions of the screen, as anchors
    // need: an upper edge at 1800 of 1920 pixels gives 0.9375.
    mMetrics.mSafeAnchorMin = mMetrics.mSafeArea.min / pixels;
    mMetrics.mSafeAnchorMax = mMetrics.mSafeArea.max / pixels;
    for (Node* panel : {&GetNode().Require("PanelMain"), &mVideoScenesPanel}) {
        RectOf(*panel).SetAnchorMin(mMetrics.mSafeAnchorMin);
        RectOf(*panel).SetAnchorMax(mMetrics.mSafeAnchorMax);
    }

    if (turned) {
        mManageVideoWindow->OnOrientationChanged();
        mMainScreen->SetOrientation();
    }
    if (mCharacterCreator) mCharacterCreator->UpdatePanelSize(turned);
    mMusicWindow->Arrange(mMetrics.mScreenAspectRatio);
    // After a turn, the window of the current tab is played again, but only while the video panel
    // is active, so that nothing starts behind the home screen.
    if (!turned) {
        mManageVideoWindow->OnScreenSizeChanged();
    } else if (mVideoScenesPanel.IsActiveSelf()) {
        if (mNavigationPanel->CurrentTab() == EditorTab::AddMusic) mMusicWindow->Play();
        if (mNavigationPanel->CurrentTab() == EditorTab::PreviewVideo) mPreviewWindow->Play();
    }
}

}  // namespace harvelle
