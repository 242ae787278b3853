/*
 * Builds an avatar's card for the home screen and wires its edit and delete buttons. The
 * constructor does not draw the portrait: it leaves that to a `OnceInView` job, which
 * `RenderTarget` runs itself when the picture is asked for. The handlers share ownership of the
 * avatar, so it outlives its removal from the user record for as long as they need it.
 */
#include "editor/home/avatar_item.h"

#include "character/portrait.h"
#include "editor/dialogs/add_avatar_window.h"
#include "editor/home/delete_question.h"
#include "editor/home/once_in_view.h"
#include "editor/video_editor.h"
#include "foundation/records/default_avatar_data.h"
#include "foundation/ui/widgets.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

/// Turns a right click on its object into the question which default avatar to replace, until the app ends.
class AdminClicker final : public Component, public PointerHandler {
public:
    AdminClicker(Node& card, std::shared_ptr<const AvatarData> avatar, Node& dialogParent)
        : Component(card), mAvatar(std::move(avatar)), mDialogParent(dialogParent) {}

    void OnPointerClick(const PointerEvent& event) override {
        if (event.button != PointerButton::Right) return;
        // The clone is made at the click, when the question opens. It is filled in and stored on
        // confirm, and a cancel drops it.
        Spawn<AddAvatarWindow>(mDialogParent, [copy = mAvatar->Clone()](std::string name, EGender gender) {
            // The copy gives up the id of the avatar it was made from, so the two do not share
            // one.
            copy->mUniqueId = -1;
            copy->mName = std::move(name);
            copy->mGender = gender;
            // The gender's numeric value is the index, and `at` throws if the container has no
            // such entry.
            DefaultAvatarData::GetInstance()->mAvatars.at(static_cast<size_t>(gender)) = copy;
        });
    }

private:
    std::shared_ptr<const AvatarData> mAvatar;
    Node& mDialogParent;
};

void BuildCard(Element card) {
    constexpr float PADDING = 20;
    MakeCard(card.Width(460));
    AddPortraitImage(MakeStage(card.Add("CharacterRender").Fill({PADDING, PADDING, PADDING, 224}), 0, false),
                     TO_THE_HIPS);
    AddCardTitle(card, "Name", TextAlign::Centre).Bottom(72, {PADDING + 8, 136});
    // The right inset of 136 leaves the corner free for the delete button.
    AddButton(card, "EditButton", "Edit", Tone::Edit, "Edit")
        .Bottom(BUTTON_HEIGHT, {PADDING, 0, PADDING + 116, PADDING});
    AddIconButton(card, "DeleteButton", "Trash", Tone::Quiet, BUTTON_HEIGHT).At(BOTTOM_RIGHT, Vec2(PADDING));
}

}  // namespace

Template AvatarItemTemplate() {
    return {"AvatarItem", BuildCard};
}

AvatarItem::AvatarItem(const std::shared_ptr<AvatarData>& avatar, int position, Node& parent, VideoEditor& editor)
    : Wrapper(AvatarItemTemplate(), parent) {
    const Element card = GetNode();
    if (editor.GetSettings().adminMode) card.With<AdminClicker>(avatar, editor.DialogParent());
    SetStageTurn(card["CharacterRender"], position);
    card["Name"].Text(avatar->mName);
    // The `Portrait` component does not exist until this job has run, because `AddPortrait` makes
    // it. Hence `RenderTarget` must call `Run` before it asks for the component.
    card.With<OnceInView>([card, avatar, &editor] {
        AddPortrait(card, "CharacterRender/TextureImage");
        card.Get<Portrait>().Draw(editor.AvatarToSceneCharacter(*avatar));
    });

    card["EditButton"].Get<Button>().Clicked.Add(
        *this, [&editor, avatar] { editor.SelectAvatar(*avatar, Analytics::AvatarType::Global); });
    // Neither closure holds the card or `this`, since the answer may come after the card is gone.
    card["DeleteButton"].Get<Button>().Clicked.Add(
        *this, [&editor, avatar] { AskToDelete(editor, [&editor, avatar] { editor.DeleteAvatar(*avatar); }); });
}

std::shared_ptr<RenderTexture> AvatarItem::RenderTarget() const {
    GetNode().Require<OnceInView>().Run();
    return GetNode().Require<Portrait>().Target();
}

}  // namespace harvelle
