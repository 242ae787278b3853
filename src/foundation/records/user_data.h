#pragma once

#include "foundation/json/date_time.h"
#include "foundation/records/video_data.h"

namespace harvelle {

/// Everything that the app keeps for its user, stored whole under one key of the `KeyValueStore`.
struct UserData {
    static constexpr int CURRENT_VERSION = 18;
    static constexpr std::string_view SAVE_KEY = "HarvelleUserData";

    HARVELLE_NAMED_MEMBER_ENUM(LoginType, None, Silent, Normal)

    /// One export, as the render service last reported it.
    struct RenderVideo {
        HARVELLE_NAMED_MEMBER_ENUM(State, Rendering, Rendered, FailedToRender)

        int mId = 0;
        NullableString mName;
        NullableString mDescription;
        int mUserVideoId = 0;  ///< the id of the video that it was made from
        State mState = State::Rendering;
        float mProgress = 0;  ///< in per cent
        NullableString mErrorMessage;
        NullableString mVideoUrl;
        NullableString mThumbUrl;

        HARVELLE_JSON_FIELDS(mId, mName, mDescription, mUserVideoId, mState, mProgress, mErrorMessage, mVideoUrl,
                             mThumbUrl)
    };

    /// The record in use, read from the store at the first call.
    static UserData& GetInstance();
    /// The stored record, or a new one. A stored text that gives no record is first set aside under another key.
    static std::shared_ptr<UserData> LoadFromPrefs();
    /// For a deleted account: makes the record in use a new one, at the same address, saves it, and removes every
    /// copy that was set aside.
    static void EraseAll();

    /// Null for a text that is unreadable or of another version.
    static std::shared_ptr<UserData> LoadFromString(std::string_view json);
    std::string ToJson() const;
    /// Writes the whole record to the disk before it returns. The store reports a failure.
    void SaveToPrefs() const;
    void Save() const { SaveToPrefs(); }

    /// These give the record its id and return that. They do not save.
    int AddAvatar(std::shared_ptr<AvatarData> avatar) {
        return AddWithNextId(mAvatars, std::move(avatar), mNextAvatarUniqueId);
    }
    int AddVideo(std::shared_ptr<VideoData> video) {
        return AddWithNextId(mVideos, std::move(video), mNextVideoUniqueId);
    }
    std::shared_ptr<AvatarData> GetAvatarById(int id) const { return FindById(mAvatars, id); }
    std::shared_ptr<VideoData> GetVideoById(int id) const { return FindById(mVideos, id); }

    int mVersion = CURRENT_VERSION;
    RecordList<VideoData> mVideos;
    RecordList<AvatarData> mAvatars;
    int mNextAvatarUniqueId = 0;
    int mNextVideoUniqueId = 0;
    LoginType mLoginType = LoginType::None;
    std::string mSessionId;  ///< empty without a session
    bool mUseCloud = false;
    std::vector<RenderVideo> mRenderVideos;
    int mCloudSaveId = 0;  ///< the cloud save that this device knows; 0 for none
    NullableString mCloudSaveHash;
    /// A cloud save was sent and not confirmed; the next two say which.
    bool mFailedLastCloudSave = false;
    NullableString mFailedCloudRequestId;
    NullableString mFailedCloudSaveHash;
    bool mAcceptedTOS = false;
    std::int64_t mStartTimestamp = DateTime::UtcNow().mTicks;
    bool mExportButtonPressed = false;

    HARVELLE_JSON_FIELDS(mVersion, mVideos, mAvatars, mNextAvatarUniqueId, mNextVideoUniqueId, mLoginType, mSessionId,
                         mUseCloud, mRenderVideos, mCloudSaveId, mCloudSaveHash, mFailedLastCloudSave,
                         mFailedCloudRequestId, mFailedCloudSaveHash, mAcceptedTOS, mStartTimestamp,
                         mExportButtonPressed)
};

}  // namespace harvelle
