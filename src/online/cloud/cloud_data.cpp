/*
 * Converts between the user record and the JSON document of a cloud save, and makes the hash and
 * request id that accompany one. A loaded document either replaces the user's lists or is appended
 * to them.
 */
#include "online/cloud/cloud_data.h"

#include <fmt/core.h>

#include <map>

#include "foundation/json/json_field_serializer.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/system/md5.h"
#include "platform/system/services.h"

namespace harvelle {

CloudData::CloudData(const UserData& user)
    : mVideos(user.mVideos),
      mAvatars(user.mAvatars),
      mNextAvatarUniqueId(user.mNextAvatarUniqueId),
      mNextVideoUniqueId(user.mNextVideoUniqueId) {}

std::shared_ptr<CloudData> CloudData::LoadFromString(std::string_view json) {
    auto data = JsonFieldSerializer::Deserialize<CloudData>(json);
    return data && data->mVersion == CURRENT_VERSION ? data : nullptr;
}

std::string CloudData::ToJson() const {
    return JsonFieldSerializer::Serialize(*this);
}

std::string CloudData::JsonToHash(std::string_view json) {
    return Md5Hex(json);
}

std::string CloudData::CreateRequestId() {
    constexpr int RANGE = 1'000'000;
    auto& random = Services::Get<Random>();
    // Drawn ahead of the call below, because C++ does not fix the order in which arguments are
    // evaluated and the two draws could swap.
    const int first = random.Below(RANGE);
    return fmt::format("{}-{}-{}", Services::Get<Clock>().UtcTicks(), first, random.Below(RANGE));
}

void CloudData::SetToUserData(UserData& user) const {
    user.mAvatars = mAvatars;
    user.mVideos = mVideos;
    user.mNextAvatarUniqueId = mNextAvatarUniqueId;
    user.mNextVideoUniqueId = mNextVideoUniqueId;
}

void CloudData::MergeToUserData(UserData& user) const {
    std::map<int, int> newIds;
    for (const auto& avatar : mAvatars) {
        const int oldId = avatar->mUniqueId;
        newIds[oldId] = user.AddAvatar(avatar);
    }
    // In a video, -1 stands for no avatar, so it must not map to a real one. If avatar 3 was added
    // as 12 and the document has no 7, a video with 3 and 7 ends up with 12 and -1.
    newIds.erase(-1);
    for (const auto& video : mVideos) {
        for (int* id : {&video->mAvatarId1, &video->mAvatarId2}) *id = newIds.contains(*id) ? newIds[*id] : -1;
        user.AddVideo(video);
    }
}

}  // namespace harvelle
