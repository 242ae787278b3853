/*
 * Loads the catalogues from the content folder and checks them against the tables and the
 * generator in the code. Each test starts from a freshly loaded body catalogue, and ForEachOption
 * carries a check through its categories while naming the option at fault. Together the tests
 * guard the links that data holds as plain names and indexes, which nothing checks at compile
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "character/body_colors.h"
#include "character/body_generator.h"
#include "character/character_parts_list.h"
#include "foundation/json/names.h"
#include "foundation/records/default_avatar_data.h"
#include "platform/scene/random.h"
#include "platform/system/files.h"
#include "platform/system/resources.h"

namespace harvelle {
namespace {

using enum ECategoryType;

// An option without elements stands for wearing nothing and gets an empty name.
std::string NameOf(const BodyPartData& option) {
    return option.mElements.empty() ? "" : std::string(option.mElements.front().mName);
}

class ShippedCatalogues : public testing::Test {
protected:
    void SetUp() override {
        // The resources must be in place first, because the catalogue is loaded through them. If
        // loading fails, the assertion below keeps the test body from using a null catalogue.
        mServices.Emplace<Resources>(ContentFolder());
        mBody = BodyData::LoadFromAsset();
        ASSERT_TRUE(mBody);
    }

    // Calls visit with the category and the option. The trace adds both names to a failure inside
    // the visitor, which could not otherwise say where it happened.
    void ForEachOption(auto visit) const {
        for (size_t i = 0; i < CATEGORY_COUNT; ++i) {
            for (const auto& option : mBody->mData[i].mBodyPartData) {
                SCOPED_TRACE(std::string(NAMES_OF<ECategoryType>[i]) + " " + NameOf(*option));
                visit(static_cast<ECategoryType>(i), *option);
            }
        }
    }

    Services mServices;
    std::shared_ptr<BodyData> mBody;
};

// Stored avatars hold indexes, so a moved option would change people's faces.
TEST_F(ShippedCatalogues, OptionsKeepTheGeneratorsOrder) {
    Random random(0);
    const auto generated = BodyGenerator::InitData(random);
    const auto names = [](const BodyCategoryData& category) {
        std::vector<std::string> result;
        for (const auto& option : category.mBodyPartData) result.push_back(NameOf(*option));
        return result;
    };
    // Names are compared position by position, so an option inserted in the middle fails even if
    // none is lost. A new one has to be added to both sides.
    for (size_t i = 0; i < CATEGORY_COUNT; ++i) EXPECT_EQ(names(mBody->mData[i]), names(generated[i]));
}

TEST_F(ShippedCatalogues, OptionsNameOnlyPartsAndPalettesThatExist) {
    ForEachOption([&](ECategoryType type, const BodyPartData& option) {
        for (const auto& [element, name] : option.mElements) {
            const auto part = CharacterStructure::GetItemByElement(element)->StructurePart;
            EXPECT_TRUE(CharacterPartsList::GetItemByName(part, element, name)) << std::string_view(name);
        }
        // Leaves the visitor for this option alone. Nose and ears have no colours to choose, and
        // an empty option has nothing to tint.
        if (option.mElements.empty() || type == Nose || type == Ears) return;

        const ColorPresets& own = option;
        // An option without quick colours of its own takes both kinds of presets from its
        // category.
        const ColorPresets& colors = own.mQuickColorPreset.IsNull() ? mBody->Category(type) : own;
        // Repeated swatches do not count towards the six.
        EXPECT_GE(RemoveDuplicates(colors.mQuickColorPreset).size(), 6u);
        // There must be one palette name for each tint channel: a part with three channels names
        // three palettes, even if they are the same.
        EXPECT_EQ(std::ssize(colors.mFullColorId), TintChannelCount(option));
        for (const std::string& set : colors.mFullColorId) EXPECT_TRUE(mBody->GetFullColorSet(set)) << set;
    });
}

TEST_F(ShippedCatalogues, EveryFilterOffersSomethingAndOnlyWeddingClothesAreHeldBack) {
    for (const BodyCategoryData& category : mBody->mData) {
        for (const std::string& filter : category.mFilters) {
            // An empty filter restricts nothing and needs no match. For the others a wedding
            // option is no match, as it would leave the filter with nothing to offer.
            EXPECT_TRUE(filter.empty() || std::ranges::any_of(category.mBodyPartData,
                                                              [&](const auto& option) {
                                                                  return option->HasTag(filter) &&
                                                                         !option->HasTag(BodyPartData::WEDDING_ONLY);
                                                              }))
                << filter;
        }
        // Default filters are stored as indexes, so the check is against the length of the filter
        // list.
        for (const int filter : category.mDefaultGenderFilter)
            EXPECT_LT(static_cast<size_t>(filter), category.mFilters.size());
    }
    ForEachOption([](ECategoryType, const BodyPartData& option) {
        // Works in both directions: a wedding name without the tag fails, and so does the tag on
        // another name.
        EXPECT_EQ(option.HasTag(BodyPartData::WEDDING_ONLY), NameOf(option).starts_with("Wedding"));
    });
}

TEST_F(ShippedCatalogues, DefaultAvatarsAreDressedInWhatTheCreatorFirstOffersThem) {
    const auto defaults = DefaultAvatarData::LoadFromAsset();
    ASSERT_TRUE(defaults);
    ASSERT_EQ(defaults->mAvatars.size(), GENDER_COUNT);
    for (size_t gender = 0; gender < GENDER_COUNT; ++gender) {
        const AvatarData& avatar = *defaults->mAvatars[gender];
        // The avatars are looked up by position, so they must be stored in the order of the
        // genders.
        EXPECT_EQ(avatar.mGender, static_cast<EGender>(gender));
        for (size_t i = 0; i < CATEGORY_COUNT; ++i) {
            SCOPED_TRACE(std::string(NAMES_OF<EGender>[gender]) + " " + std::string(NAMES_OF<ECategoryType>[i]));
            const auto type = static_cast<ECategoryType>(i);
            const BodyCategoryData& category = mBody->Category(type);
            // A choice outside the category throws here, and a negative one does too, since it
            // turns into a huge index.
            const BodyPartData& option = *category.mBodyPartData.at(avatar.mCategoryChoice[i]);
            const std::string& filter = category.mFilters.at(category.mDefaultGenderFilter[gender]);
            // The default option has to be visible under the filter that the gender starts with.
            EXPECT_TRUE(filter.empty() || option.HasTag(filter));
            EXPECT_FALSE(option.mElements.empty() && (type == Shirt || type == Pants || type == Shoes));
            // Compares two conditions, so a missing colour elsewhere fails just like a colour
            // given to the nose or ears.
            EXPECT_EQ(avatar.mCategoryColor[i] == nullptr, type == Nose || type == Ears) << "these follow the skin";
        }
    }
}

}  // namespace
}  // namespace harvelle
