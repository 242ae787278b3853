#pragma once

#include "foundation/json/date_time.h"
#include "foundation/records/avatar_data.h"
#include "foundation/records/catalogue.h"
#include "foundation/records/record_list.h"

namespace harvelle {

/// The avatar that a new one of each gender starts as.
struct DefaultAvatarData : Catalogue<DefaultAvatarData> {
    static constexpr int CURRENT_VERSION = 1;
    static constexpr std::string_view FILE_NAME = "Catalogues/avatars.json";

    /// Null for a text that is unreadable or of another version.
    static std::shared_ptr<DefaultAvatarData> LoadFromString(std::string_view json);
    std::string ToJson() const;

    int mVersion = CURRENT_VERSION;
    DateTime mTimestamp = DateTime::UtcNow();
    RecordList<AvatarData> mAvatars;  ///< in `EGender` order

    HARVELLE_JSON_FIELDS(mVersion, mTimestamp, mAvatars)
};

}  // namespace harvelle
