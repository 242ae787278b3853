/*
 * Combines avatars with partial ones that replace some of their choices and tint sets. An override
 * marks an untouched category with `KEEP_CHOICE` and a null tint set, and `ApplyOverride` tests
 * the two separately, so one can change without the other. The gender variant first picks the
 * entry for this avatar's gender.
 */
#include "foundation/records/avatar_data.h"

namespace harvelle {

std::shared_ptr<AvatarData> AvatarData::MakeOverride() {
    auto avatar = std::make_shared<AvatarData>();
    // A new avatar has choice 0 and white tints everywhere, which would count as real overrides,
    // so both are replaced by the markers for no change.
    avatar->mCategoryChoice.fill(KEEP_CHOICE);
    avatar->mCategoryColor.fill(nullptr);
    return avatar;
}

std::array<TintSet, CATEGORY_COUNT> AvatarData::WhiteTintSets() {
    std::array<TintSet, CATEGORY_COUNT> tintSets;
    for (TintSet& tintSet : tintSets) tintSet = MakeTintSet(Color::White());
    return tintSets;
}

AvatarData AvatarData::ApplyOverride(const AvatarData* overrideAvatar) const {
    AvatarData shown = *this;
    if (!overrideAvatar) return shown;
    for (size_t i = 0; i < CATEGORY_COUNT; ++i) {
        // With a base choice of 3, an override of -1 leaves 3 and an override of 0 gives 0. The
        // id, name and gender stay the base's.
        if (const int choice = overrideAvatar->mCategoryChoice[i]; choice != KEEP_CHOICE)
            shown.mCategoryChoice[i] = choice;
        if (const TintSet& tintSet = overrideAvatar->mCategoryColor[i]) shown.mCategoryColor[i] = tintSet;
    }
    return shown;
}

AvatarData AvatarData::ApplyGenderOverride(const GenderOverrides& genderOverride) const {
    return ApplyOverride(OverrideIn(genderOverride).get());
}

std::shared_ptr<AvatarData> AvatarData::OverrideIn(const GenderOverrides& genderOverride) const {
    return genderOverride ? genderOverride->at(static_cast<size_t>(mGender)) : nullptr;
}

void AvatarData::OnRead() {
    // Enumerations may be read from unchecked numbers. A negative one becomes huge as `size_t`, so
    // this single test catches it as well as `COUNT`, and `OverrideIn` can index by gender.
    if (static_cast<size_t>(mGender) >= GENDER_COUNT) mGender = EGender::Neutral;
}

}  // namespace harvelle
