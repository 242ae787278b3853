/*
 * Runs the dialog in which a video is made or edited. Each slot pairs a place in the dialog with
 * an avatar id, which is -1 while the place is empty. The New, Edit and Gallery buttons lead to
 * `SetAvatarId`, which redraws the slot and has `OnUpdateAvatars` bring the buttons in line with
 * the ids. On confirm, the title, both ids and the style go to the editor.
 */
#include "editor/dialogs/add_video_window.h"

#include "character/portrait.h"
#include "editor/dialogs/add_avatar_window.h"
#include "editor/dialogs/gallery_window.h"
#include "editor/video_editor.h"
#include "foundation/records/user_data.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/text_input.h"

namespace harvelle {
namespace {

constexpr int PORTRAIT_FRAMES = 5;
constexpr std::string_view TEXT_STYLE = "StyleSelection/ToggleStyleText";

}  // namespace

AddVideoWindow::AddVideoWindow(VideoEditor& editor, int editVideoId)
    : BaseWindow(AddVideoWindowTemplate(), editor.DialogParent()),
      mVideoEditor(editor),
      mEditVideoId(editVideoId),
      mSlots{{{Content().Require("Avatars/Giver"), Analytics::AvatarType::GiverInVideo},
              {Content().Require("Avatars/Receiver"), Analytics::AvatarType::ReceiverInVideo}}} {
    BindModalEvents();
    for (AvatarSelection& slot : mSlots) WireButtons(slot);

    const UserData& user = editor.GetUserData();
    SetCanCancel(!user.mVideos.empty());
    Content().Require("ConfirmButtons/Cancel").SetActive(!user.mVideos.empty());

    // An id that matches no saved video leaves the fields as the template made them, which gives
    // the dialog for a new video.
    if (const auto video = user.GetVideoById(editVideoId)) {
        Content().Require<Label>("Heading").SetText("Edit video");
        Content().Require<Button>("ConfirmButtons/Next").SetText("SAVE");
        Content().Require<TextInput>("Title").SetText(video->mName);
        // If the user record no longer holds one of these avatars, its slot stays empty and Next
        // stays off until the user fills it.
        SetAvatarId(mSlots[0], video->mAvatarId1);
        SetAvatarId(mSlots[1], video->mAvatarId2);
        if (video->mSpeechStyle == VideoData::SpeechStyle::Text) Content().Require<Toggle>(TEXT_STYLE).SetOn(true);
    }
    // Still needed when no `SetAvatarId` call went through, as for a new video.
    OnUpdateAvatars();
}

void AddVideoWindow::WireButtons(AvatarSelection& slot) {
    // This helper captures by reference and is used only within this call. The stored handlers
    // keep `this` and a reference to an element of `mSlots`, which lives as long as the window.
    const auto onClick = [&](std::string_view path, std::function<void()> action) {
        slot.node.Require<Button>(path).Clicked.Add(*this, std::move(action));
    };
    onClick("Buttons/AddButton", [this, &slot] {
        // `MakeWayForCreator` runs inside the callback, so this dialog is hidden once the name is
        // confirmed and not when the question opens.
        Spawn<AddAvatarWindow>(mVideoEditor.DialogParent(), [this, &slot](std::string name, EGender gender) {
            mVideoEditor.CreateAvatar(std::move(name), gender, slot.type, MakeWayForCreator(slot));
        });
    });
    onClick("Buttons/EditButton", [this, &slot] {
        // The avatar is looked up before the dialog is hidden. Without an avatar no creator would
        // open, and nothing would show the dialog again.
        if (const auto avatar = mVideoEditor.GetUserData().GetAvatarById(slot.avatarId)) {
            mVideoEditor.SelectAvatar(*avatar, slot.type, MakeWayForCreator(slot));
        }
    });
    onClick("Buttons/GalleryButton",
            [this, &slot] { Spawn<GalleryWindow>(mVideoEditor, [this, &slot](int id) { SetAvatarId(slot, id); }); });
}

void AddVideoWindow::SetAvatarId(AvatarSelection& slot, int id) {
    const auto avatar = mVideoEditor.GetUserData().GetAvatarById(id);
    // Returning before the id is stored keeps the slot's earlier avatar, name and picture
    // together.
    if (!avatar) return;
    slot.avatarId = id;
    slot.node.Require<Label>("Name").SetText(avatar->mName);
    slot.node.Require<Portrait>().Draw(mVideoEditor.AvatarToSceneCharacter(*avatar), PORTRAIT_FRAMES);
    OnUpdateAvatars();
}

// The hiding happens at once, while the call's arguments are evaluated, so the dialog is gone
// before the editor's method starts. The returned callback does the showing.
std::function<void(std::shared_ptr<AvatarData>)> AddVideoWindow::MakeWayForCreator(AvatarSelection& slot) {
    GetNode().SetActive(false);
    return [this, &slot](const std::shared_ptr<AvatarData>& avatar) {
        GetNode().SetActive(true);
        // Null means that the creator delivered no avatar: the dialog comes back with its slots
        // unchanged.
        if (!avatar) return;
        slot.avatarId = avatar->mUniqueId;
        // One avatar may stand in both places.
        for (AvatarSelection& place : mSlots) SetAvatarId(place, place.avatarId);
    };
}

void AddVideoWindow::OnUpdateAvatars() {
    for (const AvatarSelection& slot : mSlots) {
        const ui::Element place = slot.node;
        const bool filled = slot.avatarId != -1;
        place["Empty"].Shown(!filled);
        place["Stage"].Shown(filled);
        ui::SetTone(place["Buttons/AddButton"], filled ? ui::Tone::Quiet : ui::Tone::Primary);
        place["Buttons/EditButton"].Shown(filled);
        place["Buttons/GalleryButton"].Shown(!mVideoEditor.GetUserData().mAvatars.empty());
    }
    // One avatar is not enough: ids of 4 and -1 keep the button off.
    Content()
        .Require<Button>("ConfirmButtons/Next")
        .SetInteractable(mSlots[0].avatarId != -1 && mSlots[1].avatarId != -1);
}

void AddVideoWindow::OnClosedWithConfirm() {
    using enum VideoData::SpeechStyle;
    // The id that the window was opened with goes back unchanged, even if no video was found for
    // it.
    mVideoEditor.OnAddNewVideoConfirm(Content().Require<TextInput>("Title").Text(), mSlots[0].avatarId,
                                      mSlots[1].avatarId, Content().Require<Toggle>(TEXT_STYLE).IsOn() ? Text : Icon,
                                      mEditVideoId);
}

}  // namespace harvelle
