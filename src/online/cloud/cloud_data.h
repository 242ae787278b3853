#pragma once

#include "foundation/records/user_data.h"

namespace harvelle {

/// The document that a cloud save holds: a user's avatars and videos.
struct CloudData {
    static constexpr int CURRENT_VERSION = 1;

    CloudData() = default;
    /// Shares the user's records.
    explicit CloudData(const UserData& user);

    /// Null for a text without a value or of another version. Throws `JsonError` for one that cannot be read.
    static std::shared_ptr<CloudData> LoadFromString(std::string_view json);
    std::string ToJson() const;
    static std::string JsonToHash(std::string_view json);
    static std::string CreateRequestId();

    // Both hand the records over, and leave the saving to the caller.
    void SetToUserData(UserData& user) const;
    /// Appends everything under new ids. A video loses an avatar that the document does not hold.
    void MergeToUserData(UserData& user) const;

    int mVersion = CURRENT_VERSION;
    RecordList<VideoData> mVideos;
    RecordList<AvatarData> mAvatars;
    int mNextAvatarUniqueId = 0;
    int mNextVideoUniqueId = 0;

    HARVELLE_JSON_FIELDS(mVersion, mVideos, mAvatars, mNextAvatarUniqueId, mNextVideoUniqueId)
};

}  // namespace harvelle
