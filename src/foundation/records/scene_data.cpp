/*
 * Works out a slot's default text, looks up a scene's catalogue row by its name, and passes the
 * set of defaults to and from JSON.
 */
#include "foundation/records/scene_data.h"

#include "foundation/json/json_field_serializer.h"
#include "foundation/records/scene_list.h"

namespace harvelle {

std::string SceneData::Entry::GetText() {
    if (mTextPresets.empty()) return {};
    // With three presets an id of 7 becomes 2 and stays so, since the result is stored.
    mTextId = std::clamp(mTextId, 0, static_cast<int>(mTextPresets.size()) - 1);
    return mTextPresets[static_cast<size_t>(mTextId)];
}

const SceneDescription* SceneData::GetDescription() const {
    return SceneList::GetSceneByName(mSceneName);
}

std::shared_ptr<SceneDataArray> SceneDataArray::LoadFromString(std::string_view json) {
    return JsonFieldSerializer::LoadDocument<SceneDataArray>(json);
}

std::string SceneDataArray::ToJson() const {
    return JsonFieldSerializer::Serialize(*this);
}

}  // namespace harvelle
