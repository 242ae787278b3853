#pragma once

#include "foundation/json/date_time.h"
#include "foundation/json/nullable.h"
#include "foundation/records/avatar_data.h"
#include "foundation/records/catalogue.h"
#include "foundation/records/record_list.h"

namespace harvelle {

struct SceneDescription;

/// The authored starting values of one scene that a user can add.
struct SceneData {
    /// The default of one slot.
    struct Entry {
        /// The default text; empty without presets. A text id outside the presets becomes the nearest one.
        std::string GetText();

        bool mEditable = false;
        NullableString mLabel;
        int mTextId = 0;
        NullableString mTextAnimation;
        NullableString mIcon;  ///< its display name
        bool mIconSelected = false;
        NullableList<std::string> mTextPresets;  ///< with their placeholders

        HARVELLE_JSON_FIELDS(mEditable, mLabel, mTextId, mTextAnimation, mIcon, mIconSelected, mTextPresets)
    };

    /// The row of the scene catalogue, or null.
    const SceneDescription* GetDescription() const;

    int mUniqueId = 0;
    int mSortId = 0;
    std::string mSceneName;
    std::string mTitle;
    float mScreenshotTime = 0;  ///< the second that stills and thumbnails show
    NullableList<std::string> mTags;
    std::vector<Entry> mCustomItems;  ///< in slot order
    bool mSwapAvatars = false;
    std::shared_ptr<AvatarData> mOverrideAvatar1;
    std::shared_ptr<AvatarData> mOverrideAvatar2;
    /// For whichever avatar has that gender; it takes the place of the two above.
    GenderOverrides mOverrideAvatarByGender;

    HARVELLE_JSON_FIELDS(mUniqueId, mSortId, mSceneName, mTitle, mScreenshotTime, mTags, mCustomItems, mSwapAvatars,
                         mOverrideAvatar1, mOverrideAvatar2, mOverrideAvatarByGender)
};

/// The defaults of all scenes.
struct SceneDataArray : Catalogue<SceneDataArray> {
    static constexpr int CURRENT_VERSION = 3;
    static constexpr std::string_view FILE_NAME = "Catalogues/scenes.json";

    /// Null for a text that is unreadable or of another version.
    static std::shared_ptr<SceneDataArray> LoadFromString(std::string_view json);
    std::string ToJson() const;

    /// Gives the scene its id and returns that.
    int AddScene(std::shared_ptr<SceneData> scene) {
        return AddWithNextId(mScenes, std::move(scene), mNextSceneUniqueId);
    }
    std::shared_ptr<SceneData> GetSceneById(int id) const { return FindById(mScenes, id); }

    int mVersion = CURRENT_VERSION;
    DateTime mTimestamp = DateTime::UtcNow();
    RecordList<SceneData> mScenes;
    std::vector<std::string> mVisibleTags;  ///< the empty tag stands for all scenes
    int mNextSceneUniqueId = 0;

    HARVELLE_JSON_FIELDS(mVersion, mTimestamp, mScenes, mVisibleTags, mNextSceneUniqueId)
};

}  // namespace harvelle
