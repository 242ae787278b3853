#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "creator/creator_host.h"
#include "editor/tabs.h"
#include "foundation/records/video_data.h"
#include "foundation/ui/screen_metrics.h"
#include "online/analytics/analytics.h"
#include "online/online_host.h"
#include "scenes/full_video_render.h"

namespace harvelle {

class AudioSource;
class Canvas;
class CharacterCreator;
class MainScreen;
class ManageVideoWindow;
class MusicWindow;
class NavigationPanel;
class PreviewWindow;
class TermsWindow;
class VersionCheck;
class WorkingWindow;

/// The application controller, on the interface root. It makes and owns every screen and renderer, steps them once a
/// frame in a fixed order, lays them out, and navigates between them. Each change to the user record is saved at once.
class VideoEditor final : public Behaviour, public OnlineHost, public SceneHost, public CreatorHost {
public:
    struct Settings {
        /// The product's web site, without a trailing slash.
        std::string site;
        /// Switches the content-authoring tools on.
        bool adminMode = false;
        /// Where those write the body catalogue; empty for nowhere.
        std::filesystem::path adminOutput;
    };

    /// Null stands for a cancelled creator.
    using CharacterCreatorCallback = std::function<void(std::shared_ptr<AvatarData>)>;

    /// `root` comes from `InterfaceTemplate`, with "Scenes", "SceneCameras" and "Music" beside it, and the catalogues
    /// have been set up.
    VideoEditor(Node& root, Settings settings);
    ~VideoEditor() override;

    // What the screens share.

    Node& DialogParent() const override { return GetNode(); }
    std::string SiteAddress() const override { return mSettings.site; }
    const Settings& GetSettings() const { return mSettings; }
    const ScreenMetrics& Metrics() const { return mMetrics; }
    /// Whether the screen has changed since `Metrics` were taken.
    bool IsPanelSizeChanged() const;
    /// In seconds.
    double EngineTime() const;

    const BodyData& GetBodyData() const override;
    BodyData& GetBodyData() override;
    const UserData& GetUserData() const override;
    std::shared_ptr<VideoData> GetCurrentVideo() const override { return mCurrentVideo; }
    /// The avatar, ready to be drawn on a rig or a `Portrait`.
    SceneCharacter AvatarToSceneCharacter(const AvatarData& avatar) const;

    ScenesController& GetSceneController() const { return mSceneController; }
    const SequenceBuilder& Builder() const { return mBuilder; }
    SceneRender& GetSceneRender() { return mSceneRender; }
    FullVideoRender& GetFullVideoRender() { return mFullVideoRender; }
    AudioSource& Music() const;
    NavigationPanel& GetNavigationPanel() const { return *mNavigationPanel; }

    void SaveUserData() const;
    /// The current video has been changed in place.
    void MarkVideoChanged() const { SaveUserData(); }

    /// With `waitRender`, the busy overlay goes by itself once the stills have been drawn.
    void ShowWorkingWindow(bool waitRender);
    void HideWorkingWindow();

    // Navigation.

    void EditVideo(std::shared_ptr<VideoData> video, EditorTab openTab);
    /// For the editor's tab bar, which has already made `tab` its current one.
    void OpenTab(EditorTab tab);
    void BackToMyVideos(HomeTab tab);

    /// The creator leaves `avatar` as it is, and returns a new one.
    void ShowCharacterCreator(const std::shared_ptr<AvatarData>& avatar, CharacterCreatorCallback callback,
                              bool weddingScene);
    void ReturnFromCharacterCreator(std::shared_ptr<AvatarData> newAvatar) override;

    /// Rebuilds the home cards.
    void RefreshVideos() override;
    void RefreshScenes();
    void RefreshMusicItems();
    /// The portrait of the home card of the avatar at that position, or null.
    std::shared_ptr<RenderTexture> GetAvatarRenderTarget(size_t position) const;

    // Videos and avatars.

    /// As a video's id: the dialog is for a new one.
    static constexpr int NEW_VIDEO = -1;

    void OnAddNewVideo(int editVideoId);
    void OnAddNewVideoConfirm(std::string title, int avatarId1, int avatarId2, VideoData::SpeechStyle speechStyle,
                              int videoEditId);
    void DeleteVideo(const VideoData& video);

    /// Asks for a name and a gender, and goes on as `CreateAvatar`.
    void AddNewAvatar();
    /// These two open the creator and store its result. `done` then gets the stored avatar, or null after a cancel.
    void CreateAvatar(std::string name, EGender gender, Analytics::AvatarType type, CharacterCreatorCallback done = {});
    void SelectAvatar(const AvatarData& avatar, Analytics::AvatarType type, CharacterCreatorCallback done = {});
    /// Its videos stay, with an empty place.
    void DeleteAvatar(const AvatarData& avatar);

private:
    void OnCreate() override;
    void Update() override;

    DialogHost& Dialogs() override { return *this; }
    bool IsAdmin() const override { return mSettings.adminMode; }
    std::filesystem::path AdminOutput() const override { return mSettings.adminOutput; }
    bool IsPortraitOrientation() const override { return mMetrics.mPortraitOrientation; }
    Rect SafeAnchors() const override { return {mMetrics.mSafeAnchorMin, mMetrics.mSafeAnchorMax}; }

    void OnUserAcceptedTOS();
    void UpdatePanelSize();
    void EditInCreator(const std::shared_ptr<AvatarData>& avatar, bool isNew, Analytics::AvatarType type,
                       CharacterCreatorCallback done);
    void SaveAndRefresh();

    Settings mSettings;
    Canvas& mCanvas;
    Node& mVideoScenesPanel;
    ScreenMetrics mMetrics;
    std::shared_ptr<VideoData> mCurrentVideo;

    ScenesController& mSceneController;
    SequenceBuilder mBuilder;
    SceneMusicSync mSceneMusicSync;
    SceneRender mSceneRender;
    FullVideoRender mFullVideoRender;

    std::unique_ptr<ManageVideoWindow> mManageVideoWindow;
    std::unique_ptr<MusicWindow> mMusicWindow;
    std::unique_ptr<PreviewWindow> mPreviewWindow;
    std::unique_ptr<NavigationPanel> mNavigationPanel;
    std::unique_ptr<MainScreen> mMainScreen;
    std::unique_ptr<VersionCheck> mVersionCheck;

    Ref<CharacterCreator> mCharacterCreator;
    CharacterCreatorCallback mCharacterCreatorCallback;
    bool mSavedMainScreenState = false;
    bool mSavedVideoScenesState = false;

    Ref<WorkingWindow> mWorkingWindow;
    bool mWaitingRenderWindow = false;
    Ref<TermsWindow> mUserTOSDialog;
};

}  // namespace harvelle
