/*
 * Builds the card for one of a scene's two avatars and lets it be changed for that scene alone.
 * The avatar shown is the video's own with the held scene's override laid over it. An edit is cut
 * down to its differences from the video's avatar before it is stored in the scene, and the
 * default button clears them. The scene is reached through the preview, which may let go of it
 * while the character creator is open, so the handlers check for it first.
 */
#include "editor/scenes_tab/avatar_selection.h"

#include "character/portrait.h"
#include "editor/scenes_tab/manage_video_window.h"
#include "editor/video_editor.h"
#include "foundation/records/body_data.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/user_data.h"
#include "foundation/ui/widgets.h"
#include "online/analytics/events.h"
#include "platform/ui/button.h"

namespace harvelle {
namespace {

/// The slots are drawn while the scene starts to play, and film for longer than a card does.
constexpr int PORTRAIT_FRAMES = 10;

}  // namespace

void MakeAvatarSlot(ui::Element self, int index) {
    using namespace theme;
    using namespace ui;
    constexpr float PICTURE = 136, TEXT_LEFT = PICTURE + 28;
    self.Filled(PAPER, TILE_RADIUS).Outline(LINE, 3);
    MakeStage(self.Add("Stage").Left(PICTURE, 12), 2 * index, /*hearts=*/false);
    const Element image = AddCroppedPortraitImage(self, HEAD_AND_SHOULDERS, 12);
    // Centres the portrait over the stage whatever its width: one of 100 starts at 12 + (136 -
    // 100) / 2 = 30.
    self.BySize([image](Element, Vec2) { image.At(LEFT, {12 + (PICTURE - RectOf(image).Size().x) / 2, 0}); });
    AddPortrait(self, "TextureImage", STANDING_VIEW, /*facingLeft=*/index == 1);
    AddLabel(self, "Name", "").Fill({TEXT_LEFT + 4, 6, 14, TOUCH_TARGET + 14});
    AddIconButton(self, "EditButton", "Edit", Tone::Edit).At(BOTTOM_LEFT, {TEXT_LEFT, 12});
    AddIconButton(self, "DefaultButton", "Undo").At(BOTTOM_LEFT, {TEXT_LEFT + TOUCH_TARGET + 16, 12});
}

std::shared_ptr<AvatarData> OverrideBetween(const AvatarData& base, const AvatarData& edited,
                                            const BodyData& bodyData) {
    auto difference = AvatarData::MakeOverride();
    bool changed = false;
    for (size_t i = 0; i < CATEGORY_COUNT; ++i) {
        const TintSet &before = base.mCategoryColor[i], &after = edited.mCategoryColor[i];
        // Two present colour sets are compared by content. If one is missing the plain comparison
        // decides, so gaining or losing a set counts as a change, and two missing sets are equal.
        const bool recoloured = before && after ? *before != *after : before != after;
        const bool rechosen = base.mCategoryChoice[i] != edited.mCategoryChoice[i];
        // Where the colours belong to the option, the base's later ones would not suit the scene's option.
        const bool optionOwnsColors = bodyData.mData.at(i).mQuickColorPreset.IsNull();
        if (rechosen) difference->mCategoryChoice[i] = edited.mCategoryChoice[i];
        // Going from option 3 to option 5 in the same colours stores just the option where the
        // colours are shared, but also the colours where they belong to the option.
        if (recoloured || (rechosen && optionOwnsColors)) difference->mCategoryColor[i] = after;
        changed |= recoloured || rechosen;
    }
    return changed ? difference : nullptr;
}

AvatarSelection::AvatarSelection(int id, Node& slot, ScenePreview& preview) : mId(id), mParent(slot), mWindow(preview) {
    slot.Require<Button>("EditButton").Clicked.Add(*this, [this] { OnEditButton(); });
    slot.Require<Button>("DefaultButton").Clicked.Add(*this, [this] { OnDefaultButton(); });
}

bool AvatarSelection::ShowsGiver() const {
    // Card 0 shows the giver unless the scene swaps its avatars; then card 1 does.
    return (mId == 0) != mWindow.HeldScene()->mSwapAvatars;
}

AvatarData AvatarSelection::VideoAvatar() const {
    const VideoEditor& editor = mWindow.Window().Editor();
    const auto video = editor.GetCurrentVideo();
    const auto avatar = editor.GetUserData().GetAvatarById(ShowsGiver() ? video->mAvatarId1 : video->mAvatarId2);
    // An id that finds no avatar gives a default one, so callers needn't check.
    return avatar ? *avatar : AvatarData();
}

// Returns a reference into the held scene, so assigning to it changes the scene itself. It follows
// the swap: in a swapped scene card 0 works on mOverrideAvatar2.
std::shared_ptr<AvatarData>& AvatarSelection::Override() const {
    return ShowsGiver() ? mWindow.HeldScene()->mOverrideAvatar1 : mWindow.HeldScene()->mOverrideAvatar2;
}

void AvatarSelection::Refresh() {
    const AvatarData avatar = ShownAvatar();
    mParent.Require<Label>("Name").SetText(avatar.mName);
    mParent.Require<Portrait>().Draw(mWindow.Window().Editor().AvatarToSceneCharacter(avatar), PORTRAIT_FRAMES);
    mParent.Require<Button>("DefaultButton").SetInteractable(Override() != nullptr);
}

void AvatarSelection::OnEditButton() {
    const VideoData::Scene* scene = mWindow.HeldScene();
    if (!scene) return;
    mWindow.StopVideo();
    // Taken before the creator opens, for the editing time that OnAvatarEdited reports.
    mAvatarCreatorStartedTime = mWindow.Window().Editor().EngineTime();
    mWindow.Window().Editor().ShowCharacterCreator(
        ShownAvatar().Clone(), [this](const std::shared_ptr<AvatarData>& edited) { OnAvatarEdited(edited.get()); },
        /*weddingScene=*/scene->GetSceneData()->mSceneName == "Mini-scene-Wedding");
}

void AvatarSelection::OnAvatarEdited(const AvatarData* edited) {
    const VideoData::Scene* scene = mWindow.HeldScene();
    if (!scene) {
        // The screen has turned meanwhile.
        mWindow.Window().RefreshAll();
        return;
    }
    // Without a result the scene keeps its override, and the video just resumes.
    if (edited) {
        using enum Analytics::AvatarType;
        Analytics& analytics = Analytics::GetInstance();
        analytics.AddEvent(Analytics::AvatarSavedEvent(Analytics::AvatarSavedEvent::Action::Edited,
                                                       ShowsGiver() ? GiverInScene : ReceiverInScene,
                                                       scene->GetSceneData()->mSceneName, edited));
        const double seconds = mWindow.Window().Editor().EngineTime() - mAvatarCreatorStartedTime;
        analytics.AddEvent(
            Analytics::MeasureTimeEvent(Analytics::MeasureTimeEvent::Type::AvatarCreator, static_cast<int>(seconds)));
        // The comparison is with the video's avatar, not with the one that was shown, so changes
        // from an earlier edit are kept in the new override. An edit that leads back to the
        // video's look gives null, which also disables the default button.
        Override() = OverrideBetween(VideoAvatar(), *edited, mWindow.Window().Editor().GetBodyData());
        Refresh();
    }
    // Matches the StopVideo in OnEditButton, whether or not something was edited.
    mWindow.ResumeVideo();
}

void AvatarSelection::OnDefaultButton() {
    if (!mWindow.HeldScene()) return;
    Override() = nullptr;
    Refresh();
    // Refresh updates just this card, so the preview has to be redrawn too.
    mWindow.Redraw();
}

}  // namespace harvelle
