/*
 * Carries out what the user does to videos and avatars: each action changes the shared UserData,
 * saves it, and then rebuilds the home cards or opens the editor. Creating and editing an avatar
 * share EditInCreator, whose callback stores the result when the creator returns. Deletion goes by
 * object identity, and editing by id.
 */
#include <algorithm>

#include "editor/catalogues.h"
#include "editor/dialogs/add_avatar_window.h"
#include "editor/dialogs/add_video_window.h"
#include "editor/video_editor.h"
#include "foundation/records/user_data.h"
#include "online/analytics/events.h"

namespace harvelle {
namespace {

void Store(const std::shared_ptr<AvatarData>& avatar, bool isNew) {
    UserData& user = UserData::GetInstance();
    if (isNew) {
        user.AddAvatar(avatar);
        return;
    }
    // An edited avatar takes the place of the stored one with the same id, so the id must survive
    // both the clone and the creator. If that avatar is no longer in the list, nothing is stored.
    const auto stored = std::ranges::find(user.mAvatars, avatar->mUniqueId, &AvatarData::mUniqueId);
    if (stored != user.mAvatars.end()) *stored = avatar;
}

}  // namespace

void VideoEditor::OnAddNewVideo(int editVideoId) {
    Spawn<AddVideoWindow>(*this, editVideoId);
}

void VideoEditor::OnAddNewVideoConfirm(std::string title, int avatarId1, int avatarId2,
                                       VideoData::SpeechStyle speechStyle, int videoEditId) {
    UserData& user = UserData::GetInstance();
    if (videoEditId == NEW_VIDEO) {
        auto video = std::make_shared<VideoData>(std::move(title), avatarId1, avatarId2, speechStyle);
        user.AddVideo(video);
        // Saved before the editor opens, so the new video is kept even if nothing is added to it.
        SaveUserData();
        EditVideo(std::move(video), EditorTab::AddScenesNew);
        return;
    }
    // An id that is not found changes no video; the save and the refresh below still run.
    if (const auto video = user.GetVideoById(videoEditId)) {
        video->mName = std::move(title);
        video->mAvatarId1 = avatarId1;
        video->mAvatarId2 = avatarId2;
        video->mSpeechStyle = speechStyle;
    }
    SaveAndRefresh();
}

void VideoEditor::DeleteVideo(const VideoData& video) {
    // Compares addresses, so the argument must be the stored object and not a copy. Erasing may
    // destroy it, so it must not be used afterwards.
    std::erase_if(UserData::GetInstance().mVideos, [&](const auto& stored) { return stored.get() == &video; });
    SaveAndRefresh();
}

void VideoEditor::AddNewAvatar() {
    Spawn<AddAvatarWindow>(GetNode(), [this](std::string name, EGender gender) {
        CreateAvatar(std::move(name), gender, Analytics::AvatarType::Global);
    });
}

void VideoEditor::CreateAvatar(std::string name, EGender gender, Analytics::AvatarType type,
                               CharacterCreatorCallback done) {
    // Sent before the creator opens, so it also counts avatars that are then cancelled;
    // AvatarSavedEvent is sent only for a result.
    Analytics::GetInstance().AddEvent(Analytics::AvatarCreatedEvent(type, gender));
    EditInCreator(Catalogues::CreateDefaultAvatarByGender(std::move(name), gender), /*isNew=*/true, type,
                  std::move(done));
}

void VideoEditor::SelectAvatar(const AvatarData& avatar, Analytics::AvatarType type, CharacterCreatorCallback done) {
    // The creator works on a clone, so a cancel leaves the stored avatar untouched.
    EditInCreator(avatar.Clone(), /*isNew=*/false, type, std::move(done));
}

void VideoEditor::EditInCreator(const std::shared_ptr<AvatarData>& avatar, bool isNew, Analytics::AvatarType type,
                                CharacterCreatorCallback done) {
    // The start time is taken now and kept in the callback, so the measured time covers the whole
    // visit, cut to whole seconds: 12.9 is reported as 12.
    auto onReturn = [this, isNew, type, done = std::move(done), started = EngineTime()](const auto& result) {
        if (result) {
            using Saved = Analytics::AvatarSavedEvent;
            using Measured = Analytics::MeasureTimeEvent;
            Analytics& analytics = Analytics::GetInstance();
            analytics.AddEvent(Saved(isNew ? Saved::Action::Created : Saved::Action::Edited, type, "", result.get()));
            analytics.AddEvent(Measured(Measured::Type::AvatarCreator, static_cast<int>(EngineTime() - started)));
            Store(result, isNew);
            SaveAndRefresh();
        }
        // Runs after the store, so the caller already finds the avatar in the user's list. It runs
        // after a cancel too, with null.
        if (done) done(result);
    };
    ShowCharacterCreator(avatar, std::move(onReturn), /*weddingScene=*/false);
}

void VideoEditor::DeleteAvatar(const AvatarData& avatar) {
    UserData& user = UserData::GetInstance();
    // The places are emptied first, while the avatar surely still exists, because the erase below
    // may destroy it. Deleting avatar 7 turns a video's pair 7 and 9 into -1 and 9.
    for (const auto& video : user.mVideos) {
        for (int* place : {&video->mAvatarId1, &video->mAvatarId2}) {
            if (*place == avatar.mUniqueId) *place = -1;
        }
    }
    std::erase_if(user.mAvatars, [&](const auto& stored) { return stored.get() == &avatar; });
    SaveAndRefresh();
}

void VideoEditor::SaveAndRefresh() {
    SaveUserData();
    RefreshVideos();
}

}  // namespace harvelle
