#pragma once

#include "foundation/json/nullable.h"
#include "foundation/records/avatar_data.h"
#include "foundation/records/record_list.h"

namespace harvelle {

class JsonValue;
struct SceneData;
struct SceneDescription;

/// One of the user's videos.
struct VideoData {
    HARVELLE_NAMED_MEMBER_ENUM(SpeechStyle, Icon, Text)

    /// The user's value of one slot.
    struct Entry {
        bool mIconSelected = false;
        NullableString mText;  ///< with its placeholders
        NullableString mIcon;  ///< its display name
        NullableString mAnimation;

        HARVELLE_JSON_FIELDS(mIconSelected, mText, mIcon, mAnimation)
    };

    /// One scene of a video.
    struct Scene {
        Scene() = default;
        /// A scene with the default's values, and its override avatars for the genders of the video's avatars.
        Scene(SceneData& sceneData, const VideoData& video);

        /// With the same id, and with override avatars of its own.
        std::shared_ptr<Scene> Clone() const;
        /// The default that it was made from, or null.
        std::shared_ptr<SceneData> GetSceneData() const;
        /// That default's row of the scene catalogue, or null.
        const SceneDescription* GetDescription() const;

        void OnRead(const JsonValue& json);

        int mUniqueId = 0;
        int mSceneId = 0;           ///< the id of its default
        std::vector<Entry> mItems;  ///< in slot order; a stored scene may have more or fewer than it has slots
        bool mSwapAvatars = false;
        std::shared_ptr<AvatarData> mOverrideAvatar1;
        std::shared_ptr<AvatarData> mOverrideAvatar2;

        HARVELLE_JSON_FIELDS(mUniqueId, mSceneId, mItems, mSwapAvatars, mOverrideAvatar1, mOverrideAvatar2)
    };

    VideoData() = default;
    VideoData(std::string name, int avatarId1, int avatarId2, SpeechStyle speechStyle)
        : mName(std::move(name)), mAvatarId1(avatarId1), mAvatarId2(avatarId2), mSpeechStyle(speechStyle) {}

    /// Gives the scene its id and returns that.
    int AddScene(std::shared_ptr<Scene> scene) { return AddWithNextId(mScenes, std::move(scene), mNextSceneUniqueId); }
    std::shared_ptr<Scene> GetSceneById(int id) const { return FindById(mScenes, id); }

    int mUniqueId = -1;  ///< until the user record registers it
    int mNextSceneUniqueId = 0;
    std::string mName = "My Harvelle";
    /// -1 stands for none in these three.
    int mMusicId = -1;
    int mAvatarId1 = -1;  ///< the giver
    int mAvatarId2 = -1;  ///< the receiver
    SpeechStyle mSpeechStyle = SpeechStyle::Icon;
    RecordList<Scene> mScenes;

    HARVELLE_JSON_FIELDS(mUniqueId, mNextSceneUniqueId, mName, mMusicId, mAvatarId1, mAvatarId2, mSpeechStyle, mScenes)
};

}  // namespace harvelle
