/*
 * Creates a video's scene from its authored defaults, copies it, and leads back from its stored id
 * to those defaults and the catalogue row. Reading from JSON ends in OnRead, which fills in the
 * categories beyond the end of an override avatar's stored arrays.
 */
#include "foundation/records/video_data.h"

#include "foundation/json/json_value.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/user_data.h"

namespace harvelle {
namespace {

std::shared_ptr<AvatarData> OverrideFor(int avatarId, const GenderOverrides& byGender,
                                        const std::shared_ptr<AvatarData>& otherwise) {
    // The avatar is looked up only when there are overrides by gender. A missing avatar, or one
    // without an entry, falls back to `otherwise`.
    const auto avatar = byGender ? UserData::GetInstance().GetAvatarById(avatarId) : nullptr;
    const auto entry = avatar ? avatar->OverrideIn(byGender) : nullptr;
    return entry ? entry : otherwise;
}

template <class T>
void FillBeyond(const JsonValue* stored, std::array<T, CATEGORY_COUNT>& values, const T& filler) {
    if (!stored) return;
    // Only the tail is filled: a stored array of 3 keeps entries 0 to 2, and a stored null counts
    // as length 0.
    for (size_t i = stored->IsNull() ? 0 : stored->AsArray().size(); i < values.size(); ++i) values[i] = filler;
}

/// An avatar's usual filling, the first option in white, would undress the one whom the override is applied to.
void KeepWhatIsNotMentioned(AvatarData* overrideAvatar, const JsonValue* stored) {
    if (!overrideAvatar || !stored) return;
    FillBeyond(stored->Find("mCategoryChoice"), overrideAvatar->mCategoryChoice, AvatarData::KEEP_CHOICE);
    FillBeyond(stored->Find("mCategoryColor"), overrideAvatar->mCategoryColor, TintSet());
}

}  // namespace

VideoData::Scene::Scene(SceneData& sceneData, const VideoData& video)
    : mSceneId(sceneData.mUniqueId),
      mSwapAvatars(sceneData.mSwapAvatars),
      mOverrideAvatar1(OverrideFor(video.mAvatarId1, sceneData.mOverrideAvatarByGender, sceneData.mOverrideAvatar1)),
      mOverrideAvatar2(OverrideFor(video.mAvatarId2, sceneData.mOverrideAvatarByGender, sceneData.mOverrideAvatar2)) {
    // Takes the slots by reference because GetText may adjust the stored text id.
    for (SceneData::Entry& slot : sceneData.mCustomItems)
        mItems.push_back({slot.mIconSelected, slot.GetText(), slot.mIcon, slot.mTextAnimation});
}

std::shared_ptr<VideoData::Scene> VideoData::Scene::Clone() const {
    auto clone = std::make_shared<Scene>(*this);
    // Copying the scene copied only the pointers; without this, editing the clone's override would
    // change this scene's too.
    if (mOverrideAvatar1) clone->mOverrideAvatar1 = mOverrideAvatar1->Clone();
    if (mOverrideAvatar2) clone->mOverrideAvatar2 = mOverrideAvatar2->Clone();
    return clone;
}

std::shared_ptr<SceneData> VideoData::Scene::GetSceneData() const {
    const SceneDataArray* defaults = SceneDataArray::GetInstance();
    // Null both without the defaults and for an id that they do not hold.
    return defaults ? defaults->GetSceneById(mSceneId) : nullptr;
}

const SceneDescription* VideoData::Scene::GetDescription() const {
    const auto sceneData = GetSceneData();
    return sceneData ? sceneData->GetDescription() : nullptr;
}

void VideoData::Scene::OnRead(const JsonValue& json) {
    KeepWhatIsNotMentioned(mOverrideAvatar1.get(), json.Find("mOverrideAvatar1"));
    KeepWhatIsNotMentioned(mOverrideAvatar2.get(), json.Find("mOverrideAvatar2"));
}

}  // namespace harvelle
