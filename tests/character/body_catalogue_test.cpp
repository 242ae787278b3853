/*
 * Checks the catalogue of body parts from its generation through storing, repairing and cleaning
 * its colours to the drawing of an avatar. The fixture generates a fresh catalogue for each test,
 * which the tests then damage or extend through references. Colour lists are shared pointers, so a
 * comparison with a bare pointer proves sharing, while Pointee looks at the colours inside.
 */
#include <gmock/gmock.h>

#include "character/body_colors.h"
#include "character/body_generator.h"
#include "character/render_list.h"
#include "platform/scene/random.h"
#include "support/captured_log.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;
using testing::SizeIs;

constexpr Color RED = Color::Hex(0xff0000), GREEN = Color::Hex(0x00ff00), BLUE = Color::Hex(0x0000ff);

// Makes a new list on each call, so two lists with equal colours are still different pointers.
ColorList List(std::vector<Color> colors) {
    return std::make_shared<std::vector<Color>>(std::move(colors));
}

class BodyCatalogue : public testing::Test {
protected:
    // Returns a reference into the catalogue, so a test can change the option in place. An index
    // outside the category throws.
    BodyPartData& Option(ECategoryType category, size_t index) {
        return *mBody.Category(category).mBodyPartData.at(index);
    }

    // Names an option by its first element. A tagged option without elements would throw here.
    std::vector<std::string> Tagged(ECategoryType category, std::string_view tag) {
        std::vector<std::string> names;
        for (const auto& option : mBody.Category(category).mBodyPartData) {
            if (option->HasTag(tag)) names.push_back(option->mElements.at(0).mName);
        }
        return names;
    }

    // The result holds one entry per structure element, at the element's own number. A null avatar
    // is allowed.
    SceneCharacterPart Drawn(const AvatarData* avatar, EStructureElements element) {
        return AvatarToSceneCharacter(mBody, avatar).CharacterParts.at(static_cast<size_t>(element));
    }

    // Must be declared before mBody, whose initialiser draws from it. The fixed seed makes the
    // generated catalogue repeatable.
    Random mRandom{1};
    BodyData mBody = BodyGenerator::CreateBodyData(mRandom);
    CapturedLog mLog;
};

TEST_F(BodyCatalogue, TheGeneratorOffersEveryPartWithItsTagsAndColours) {
    std::vector<size_t> counts;
    for (const BodyCategoryData& category : mBody.mData) counts.push_back(category.mBodyPartData.size());
    // The sizes stand in category order: Hair, category 1, has 51 options, so index 50 below is
    // its last.
    EXPECT_THAT(counts, ElementsAre(10, 51, 8, 8, 8, 6, 9, 9, 9, 28, 27, 6, 28, 28, 2, 10, 4));
    EXPECT_THAT(Tagged(ECategoryType::Pants, "Underwear"),
                ElementsAre("Beach F", "Cheerleader", "Prom F", "School", "Sport", "Summer F"));
    EXPECT_THAT(Tagged(ECategoryType::Pants, "Short"),
                ElementsAre("Beach M", "Casual", "Casual F", "Silicon F", "Sport M", "Summer M"));
    EXPECT_THAT(Tagged(ECategoryType::Hair, "Short"), SizeIs(13));
    EXPECT_THAT(Tagged(ECategoryType::Hair, "Long"), SizeIs(25));
    EXPECT_EQ(Option(ECategoryType::Hair, 50).mElements.at(1).mName, "Back Hair25");
    EXPECT_THAT(mBody.Category(ECategoryType::Hair).mFilters, ElementsAre("Short", "Medium", "Long"));
    EXPECT_THAT(mBody.Category(ECategoryType::Pants).mFilters, ElementsAre("", "Underwear", "Short", "Long"));

    const BodyPartData& suit = Option(ECategoryType::Shirt, 3);
    EXPECT_THAT(suit.mQuickColorPreset, SizeIs(8));
    // Leaves out the first three swatches. Of the suit's eight, those at indexes 3 to 7 are
    // compared and must equal the ones of the gloves, while the first swatch must differ.
    const auto fixedSwatches = [](const BodyPartData& option) {
        std::vector<SpriteShaderTintColors> swatches;
        for (size_t i = 3; i < option.mQuickColorPreset.size(); ++i) swatches.push_back(*option.mQuickColorPreset[i]);
        return swatches;
    };
    EXPECT_EQ(fixedSwatches(suit), fixedSwatches(Option(ECategoryType::Gloves, 1)));
    EXPECT_NE(*suit.mQuickColorPreset[0], *Option(ECategoryType::Gloves, 1).mQuickColorPreset[0]);
    EXPECT_THAT(suit.mFullColorPreset, ElementsAre(Pointee(SizeIs(44)), Pointee(SizeIs(44)), Pointee(SizeIs(44))));
    // The repair logs what it changes, so an empty log shows that generated palettes already fit
    // their parts.
    CheckData(mBody);
    EXPECT_THAT(mLog.Lines(), IsEmpty());
    EXPECT_THAT(BodyGenerator::CreateShirtsBodyPartData().at(2)->mFullColorPreset, SizeIs(2));
}

TEST_F(BodyCatalogue, PalettesAreStoredByNameAndSharedAfterLoading) {
    EXPECT_THAT(Option(ECategoryType::Shirt, 1).mFullColorId, ElementsAre("Hair"));
    EXPECT_THAT(Option(ECategoryType::Shirt, 2).mFullColorId, ElementsAre("Eyes", "Mouth"));
    EXPECT_THAT(Option(ECategoryType::Shirt, 3).mFullColorId, ElementsAre("Cloth", "Cloth", "Cloth"));

    // Loading is given names, not lists. The lists are attached again from those names, so users
    // of one name get the same pointer.
    mBody = *BodyData::LoadFromString(mBody.ToJson());
    Option(ECategoryType::Shirt, 2).mFullColorId[0] = "Unknown";
    SetBodyDataFullColors(mBody);
    EXPECT_THAT(mBody.Category(ECategoryType::Beard).mFullColorPreset, ElementsAre(mBody.GetFullColorSet("Skin")));
    EXPECT_TRUE(mBody.Category(ECategoryType::Nose).mFullColorPreset.IsNull());
    // An unknown name yields an empty list and one log line. It still takes its position, which
    // keeps "Mouth" at channel 1.
    EXPECT_THAT(Option(ECategoryType::Shirt, 2).mFullColorPreset,
                ElementsAre(Pointee(IsEmpty()), mBody.GetFullColorSet("Mouth")));
    EXPECT_THAT(mLog.Lines(), SizeIs(1));
}

TEST_F(BodyCatalogue, TheRepairFitsEachPaletteToItsPartsOnce) {
    // The assignment returns the field itself, so these references see what the repair does to the
    // catalogue.
    auto& untinted = Option(ECategoryType::Nose, 0).mFullColorPreset = std::vector{List({RED}), List({BLUE})};
    auto& twoColours = Option(ECategoryType::Shirt, 2).mFullColorPreset = std::vector<ColorList>();
    auto& threeColours = Option(ECategoryType::Shirt, 3).mFullColorPreset = std::vector{List({RED})};
    CheckData(mBody);
    // The second run must find nothing left to mend. If it did, the log below would hold more than
    // three lines.
    CheckData(mBody);
    // Nose has one channel, so its two lists are cut to the first. The shirt with two channels and
    // no lists gets two empty ones, and the shirt with three channels repeats its single red list.
    EXPECT_THAT(untinted, ElementsAre(Pointee(ElementsAre(RED))));
    EXPECT_THAT(twoColours, ElementsAre(Pointee(IsEmpty()), Pointee(IsEmpty())));
    EXPECT_THAT(*threeColours.at(2), ElementsAre(RED));
    // The added lists are copies. Sharing one pointer would let a change to one channel alter
    // another.
    EXPECT_NE(threeColours[2], threeColours[0]);
    EXPECT_THAT(mLog.Lines(), ElementsAre("Fixed mismatch for colors of body part 4/0: json = 2, script=1",
                                          "Fixed mismatch for colors of body part 9/2: json = 0, script=2",
                                          "Fixed mismatch for colors of body part 9/3: json = 1, script=3"));

    // COUNT has no row in the structure. Such an element must add nothing to the channels, so the
    // count stays 3.
    Option(ECategoryType::Shirt, 3).mElements.push_back({EStructureElements::COUNT, "Unknown"});
    EXPECT_EQ(TintChannelCount(Option(ECategoryType::Shirt, 3)), 3);
}

TEST_F(BodyCatalogue, CleaningUpKeepsFirstOccurrencesAndLeavesSharedListsAlone) {
    const ColorList repeats = List({RED, BLUE, RED, GREEN, BLUE}), clean = List({RED});
    BodyPartData& option = Option(ECategoryType::Hat, 1);
    option.mFullColorPreset = std::vector{repeats, clean};
    option.mQuickColorPreset = std::vector{MakeTintSet(RED), MakeTintSet(BLUE), MakeTintSet(RED)};
    CleanUpBodyDataColors(mBody);
    // Red, blue, red, green, blue becomes red, blue, green. The second list has no repeats and
    // keeps its pointer.
    EXPECT_THAT(option.mFullColorPreset, ElementsAre(Pointee(ElementsAre(RED, BLUE, GREEN)), clean));
    EXPECT_THAT(option.mQuickColorPreset, SizeIs(2));
    // The shortened list is a new one; the original may have other holders and keeps its five
    // colours.
    EXPECT_THAT(*repeats, SizeIs(5));
    EXPECT_TRUE(Option(ECategoryType::Hat, 0).mQuickColorPreset.IsNull());
}

TEST(BodyColorSets, NameAtMostFiveListsAndTheRestCloth) {
    BodyData body;
    body.mFullColorSets = std::vector<std::pair<std::string, ColorList>>();
    const ColorList skin = List({RED, BLUE});
    EXPECT_EQ(AddFullColors(body, skin), "Skin");
    // Equal colours get the existing name even from another pointer. Order counts, though: blue
    // before red below is a new list.
    EXPECT_EQ(AddFullColors(body, List({RED, BLUE})), "Skin");
    EXPECT_EQ(AddFullColors(body, List({})), "Hair");
    EXPECT_EQ(AddFullColors(body, List({BLUE, RED})), "Eyes");
    EXPECT_EQ(AddFullColors(body, List({RED})), "Mouth");
    EXPECT_EQ(AddFullColors(body, List({})), "Hair");
    EXPECT_EQ(AddFullColors(body, List({GREEN})), "Cloth");
    // Five lists are stored by now, so the answer is "Cloth" even for the colours that "Skin"
    // holds.
    EXPECT_EQ(AddFullColors(body, List({RED, BLUE})), "Cloth");
    EXPECT_THAT(body.mFullColorSets, SizeIs(5));
    EXPECT_EQ(body.GetFullColorSet("Skin"), skin);
}

TEST_F(BodyCatalogue, AnAvatarsGapsFallBackToTheFirstPartAndTheFacesColour) {
    using enum EStructureElements;
    EXPECT_EQ(Drawn(nullptr, Face).Name, "Chubby");
    EXPECT_EQ(Drawn(nullptr, Face).TintColors, nullptr);

    // The choices 99 and -3 lie outside the eight options of categories 2 and 3. The choices not
    // given are 0.
    AvatarData avatar{.mCategoryChoice = {1, 27, 99, -3}};
    avatar.mCategoryColor[static_cast<size_t>(ECategoryType::Ears)] = nullptr;
    EXPECT_EQ(Drawn(&avatar, BackHair).Name, "Back Hair2");
    EXPECT_EQ(Drawn(&avatar, BackHair).TintColors, avatar.mCategoryColor[1]);
    EXPECT_EQ(Drawn(&avatar, Eyes).Name, "Eyes1");
    EXPECT_EQ(Drawn(&avatar, Body).Name, "Default");
    EXPECT_EQ(Drawn(&avatar, Hat).Name, "");
    // The body takes the face's colour, and so do the ears once their own colour is null.
    for (const auto element : {Body, Ears}) EXPECT_EQ(Drawn(&avatar, element).TintColors, avatar.mCategoryColor[0]);

    // Gloves come after Hair in category order, so their element replaces the hair already placed
    // and brings the colour of category 16 with it.
    Option(ECategoryType::Gloves, 0).mElements.push_back({Hair, "Hair9"});
    EXPECT_EQ(Drawn(&avatar, Hair).Name, "Hair9");
    EXPECT_EQ(Drawn(&avatar, Hair).TintColors, avatar.mCategoryColor[16]);
}

}  // namespace
}  // namespace harvelle
