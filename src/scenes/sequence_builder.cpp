/*
 * Joins a scene, its catalogue row, the current video and the user's avatars into an item that the
 * player can show. Placeholders in texts are filled, and the couple is overridden, swapped and cut
 * to the row's places. The finished item goes one of two ways: straight to the player for a
 * drawing, or as play-list text for a playback. Nothing is cached here, so a later change of the
 * data needs a new call.
 */
#include "scenes/sequence_builder.h"

#include "character/render_list.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/scene_description.h"
#include "foundation/records/user_data.h"
#include "platform/animation/timeline.h"
#include "platform/scene/stage.h"
#include "platform/system/local_time.h"
#include "platform/system/log.h"

namespace harvelle {
namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // Moves past the inserted value, so a name that itself contains the placeholder is not
    // expanded without end. In "{name1}!" with "Ann" the search goes on at 3, at the "!".
    for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size()) {
        text.replace(at, placeholder.size(), value);
    }
}

/// For a slot that a stored scene has no value for.
SceneCustomItemInstance FallbackFor(const SceneCustomItem& slot) {
    // Text carries the icon's name when an icon is selected, as it does for stored entries.
    if (slot.m_IconAvailable) return {.IconSelected = true, .Text = "Cinema"};
    return {.Text = "text", .Animation = "text-anim-scale"};
}

}  // namespace

bool SequenceBuilder::IsAvailable(const VideoData::Scene& scene) const {
    const SceneDescription* row = scene.GetDescription();
    // The timeline is required too, because the player refuses to show a scene without one.
    return row && mPlayer.GetTimeline(row->m_Name);
}

std::string SequenceBuilder::ProcessText(std::string text, bool swapAvatars) const {
    return ProcessText(std::move(text), *mHost.GetCurrentVideo(), swapAvatars);
}

std::string SequenceBuilder::ProcessText(std::string text, const VideoData& video, bool swapAvatars) const {
    const auto nameOf = [this](int avatarId, const char* unnamed) -> std::string {
        const auto avatar = mHost.GetUserData().GetAvatarById(avatarId);
        return avatar && !avatar->mName.empty() ? avatar->mName : unnamed;
    };
    std::string name1 = nameOf(video.mAvatarId1, "Character1");
    std::string name2 = nameOf(video.mAvatarId2, "Character2");
    // Matches the swap in Cast, so names and figures change places together: with Ann and Bob
    // swapped, "{name1} and {name2}" gives "Bob and Ann".
    if (swapAvatars) name1.swap(name2);

    const std::tm now = mPlayer.GetNode().GetStage().GetClock().LocalNow();
    ReplaceAll(text, "{name1}", name1);
    ReplaceAll(text, "{name2}", name2);
    // tm_year counts from 1900, so 125 gives 2025.
    ReplaceAll(text, "{year}", std::to_string(1900 + now.tm_year));
    ReplaceAll(text, "{today}", ShortTimeText(now));
    return text;
}

SceneSequenceItem SequenceBuilder::CustomSceneToSequenceItem(const VideoData::Scene& scene, double duration) const {
    const SceneDescription& row = *scene.GetDescription();
    if (scene.mItems.size() != row.m_CustomItems.size()) {
        Log::Debug("Warning: saved custom text/icons count mismatches actual scene count");
    }
    const auto valueOf = [&](const VideoData::Entry& entry) -> SceneCustomItemInstance {
        if (entry.mIconSelected) return {true, entry.mIcon};
        return {false, ProcessText(entry.mText, scene.mSwapAvatars), entry.mAnimation};
    };
    SceneSequenceItem item{row.m_Name, duration};
    // The row decides the number of slots. With three slots and two stored entries the third gets
    // a fallback; a fourth stored entry would be ignored.
    for (size_t i = 0; i < row.m_CustomItems.size(); ++i) {
        item.SceneItems.push_back(i < scene.mItems.size() ? valueOf(scene.mItems[i])
                                                          : FallbackFor(row.m_CustomItems[i]));
    }
    const auto [giver, receiver] = AvatarsOf(*mHost.GetCurrentVideo());
    // The overrides are applied before Cast swaps, so each stays with its avatar and not with its
    // place in the scene.
    item.SceneCharacters =
        Cast({giver.ApplyOverride(scene.mOverrideAvatar1.get()), receiver.ApplyOverride(scene.mOverrideAvatar2.get())},
             scene.mSwapAvatars, row);
    return item;
}

SceneSequenceItem SequenceBuilder::SceneToSequenceItem(SceneData& scene) const {
    const SceneDescription& row = *scene.GetDescription();
    const auto valueOf = [&](SceneData::Entry& entry) -> SceneCustomItemInstance {
        if (entry.mIconSelected) return {true, entry.mIcon};
        return {false, ProcessText(entry.GetText(), scene.mSwapAvatars), entry.mTextAnimation};
    };
    SceneSequenceItem item{row.m_Name};
    for (SceneData::Entry& entry : scene.mCustomItems) item.SceneItems.push_back(valueOf(entry));
    Couple couple = AvatarsOf(*mHost.GetCurrentVideo());
    for (AvatarData& avatar : couple) avatar = avatar.ApplyGenderOverride(scene.mOverrideAvatarByGender);
    item.SceneCharacters = Cast(std::move(couple), scene.mSwapAvatars, row);
    return item;
}

void SequenceBuilder::DrawCustomScene(const VideoData::Scene& scene) const {
    const SceneSequenceItem item = CustomSceneToSequenceItem(scene, 0);
    // The running list gets the new item as well, so that a later round of a loop shows the new
    // values.
    mPlayer.UpdateSceneItem(item);
    if (mPlayer.PrepareScene(item, true)) mPlayer.GetTimeline()->SetTime(scene.GetSceneData()->mScreenshotTime);
}

void SequenceBuilder::DrawStill(const VideoData::Scene& scene) const {
    // PrepareScene would make this timeline the current one and change the time limit of a
    // playback that is running; ShowScene leaves both alone.
    if (Timeline* timeline = mPlayer.ShowScene(CustomSceneToSequenceItem(scene, 0))) {
        timeline->SetTime(scene.GetSceneData()->mScreenshotTime);
        timeline->Pause();
    }
}

void SequenceBuilder::DrawScene(SceneData& scene) const {
    mPlayer.PrepareScene(SceneToSequenceItem(scene), true);
}

void SequenceBuilder::PlayCustomScene(const VideoData::Scene& scene, double duration, bool loop,
                                      ScenesController::FinishCallback onFinish) const {
    PlayItem(CustomSceneToSequenceItem(scene, duration), loop, std::move(onFinish));
}

void SequenceBuilder::PlayScene(SceneData& scene) const {
    PlayItem(SceneToSequenceItem(scene), /*loop=*/true, {});
}

SequenceBuilder::Couple SequenceBuilder::AvatarsOf(const VideoData& video) const {
    const auto find = [this](int id) {
        const auto avatar = mHost.GetUserData().GetAvatarById(id);
        // Returns a copy, so the overrides applied later do not replace the user's own avatar.
        return avatar ? *avatar : AvatarData();
    };
    return {find(video.mAvatarId1), find(video.mAvatarId2)};
}

std::vector<SceneCharacter> SequenceBuilder::Cast(Couple couple, bool swapAvatars, const SceneDescription& row) const {
    if (swapAvatars) std::swap(couple[0], couple[1]);
    std::vector<SceneCharacter> characters;
    // With a row of one character layer, only the first of the couple appears: the giver, or the
    // receiver after a swap.
    for (size_t place = 0; place < std::min(couple.size(), row.m_CharactersLayer.size()); ++place) {
        characters.push_back(AvatarToSceneCharacter(mHost.GetBodyData(), &couple[place]));
    }
    return characters;
}

void SequenceBuilder::PlayItem(SceneSequenceItem item, bool loop, ScenesController::FinishCallback onFinish) const {
    const ScenesSequence playList{.SceneParams = {std::move(item)}, .Loop = loop};
    // The player takes its list as text, so the item is written out and read back. The call
    // replaces the player's list, and the new one starts at the player's next step.
    mPlayer.PlayScenesFromString(playList.ConvertToString(), std::move(onFinish));
}

}  // namespace harvelle
