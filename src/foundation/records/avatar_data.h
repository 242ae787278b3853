#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/records/tint_set.h"

namespace harvelle {

HARVELLE_NAMED_ENUM(EGender, Neutral, Male, Female, COUNT)

// clang-format off
HARVELLE_NAMED_ENUM(ECategoryType,
    FaceShape, Hair, Eyes, Mouth, Nose, Ears, Eyebrowns, Moustache, Beard,
    Shirt, Pants, Skirt, Shoes, Hat, Headband, Glasses, Gloves, COUNT)
// clang-format on

inline constexpr size_t GENDER_COUNT = static_cast<size_t>(EGender::COUNT);
inline constexpr size_t CATEGORY_COUNT = static_cast<size_t>(ECategoryType::COUNT);

struct AvatarData;

/// An override avatar for each gender; the whole and each entry may be missing.
using GenderOverrides = std::optional<std::array<std::shared_ptr<AvatarData>, GENDER_COUNT>>;

/// A name, a gender, and an option and a tint set for each body category. A copy shares the tint sets.
struct AvatarData {
    /// In an override avatar this choice, like a null tint set, leaves the base avatar's as it is.
    static constexpr int KEEP_CHOICE = -1;

    /// An override avatar that changes nothing yet.
    static std::shared_ptr<AvatarData> MakeOverride();
    static std::array<TintSet, CATEGORY_COUNT> WhiteTintSets();

    std::shared_ptr<AvatarData> Clone() const { return std::make_shared<AvatarData>(*this); }
    /// The avatar as a scene shows it; with null, as it is.
    AvatarData ApplyOverride(const AvatarData* overrideAvatar) const;
    AvatarData ApplyGenderOverride(const GenderOverrides& genderOverride) const;
    /// The entry for this avatar's gender, or null.
    std::shared_ptr<AvatarData> OverrideIn(const GenderOverrides& genderOverride) const;

    void OnRead();

    int mUniqueId = -1;  ///< until the user record registers it
    std::string mName = "Avatar";
    EGender mGender = EGender::Neutral;
    /// Indexes into the categories' options. Stored ones may lie outside; see `BodyCategoryData::GetOption`.
    std::array<int, CATEGORY_COUNT> mCategoryChoice{};
    /// Where one is null, the category's parts take the face's.
    std::array<TintSet, CATEGORY_COUNT> mCategoryColor = WhiteTintSets();

    HARVELLE_JSON_FIELDS(mUniqueId, mName, mGender, mCategoryChoice, mCategoryColor)
};

}  // namespace harvelle
