/*
 * Fixes the JSON form of a play list and how tolerant reading it is, and checks the built-in test
 * list against the scene and character catalogues. Lists are compared through the text they
 * convert to, which covers all the fields written there at once. The last test measures how the
 * texts and icons of a scene's items change its reading time.
 */
#include "scenes/play_list.h"

#include <gmock/gmock.h>

#include "character/character_parts_list.h"
#include "foundation/json/json_value.h"
#include "foundation/records/scene_list.h"
#include "scenes/generate_test_json.h"

namespace harvelle {
namespace {

TEST(PlayList, HasItsWireForm) {
    EXPECT_EQ(ScenesSequence().ConvertToString(), R"({"SceneParams":[],"MusicId":-1,"MusicSegments":[],"Loop":false})");

    using CharacterStructure::EStructureElements, CharacterStructure::EStructureParts;
    // The second part is left at its defaults, to show that empty parts are written out in full
    // with zero colours instead of being dropped.
    const SceneCharacter character{true,
                                   {{EStructureParts::Cloth, EStructureElements::Shoes, "Casual",
                                     MakeTintSet({0.12345f, 0, 1, 1}, {}, Color::White())},
                                    {}}};
    // The duration needs more digits than a float holds, and 0.12345f must be written in its short
    // form, without the digits that widening to double would add.
    const ScenesSequence list{{{"Scene-Cafe", 15.000001, {{true, "Cinema", ""}}, {character}}}, 3, {{0, 8.25}}, true};
    const std::string zero = R"({"r":0.0,"g":0.0,"b":0.0,"a":0.0})";
    const std::string text = R"({"SceneParams":[{"SceneName":"Scene-Cafe","Duration":15.000001,)"
                             R"("SceneItems":[{"IconSelected":true,"Text":"Cinema","Animation":""}],)"
                             R"("SceneCharacters":[{"IsMale":true,"CharacterParts":[)"
                             R"({"StructurePart":1,"StructureElement":24,"Name":"Casual","TintColors":{)"
                             R"("ColorR":{"r":0.12345,"g":0.0,"b":1.0,"a":1.0},"ColorG":)" +
                             zero + R"(,"ColorB":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}}},)" +
                             R"({"StructurePart":0,"StructureElement":0,"Name":"","TintColors":{"ColorR":)" + zero +
                             R"(,"ColorG":)" + zero + R"(,"ColorB":)" + zero +
                             R"(}}]}]}],"MusicId":3,"MusicSegments":[{"mTimeFrom":0.0,"mTimeTo":8.25}],"Loop":true})";
    EXPECT_EQ(list.ConvertToString(), text);

    ScenesSequence restored;
    // Restores a different list first, so that anything the second text fails to replace would
    // show up in the comparison.
    restored.RestoreFromString(GenerateTestJSON::GetTestJSON());
    restored.RestoreFromString(text);
    EXPECT_EQ(restored.ConvertToString(), text);
}

TEST(PlayList, RestoringChangesOnlyWhatTheTextHasAndNothingOnAnError) {
    ScenesSequence list{{{"Scene-Cafe"}}, 3};
    // Keys are matched by case, so "musicid" counts as unknown, and unknown keys are skipped
    // without an error.
    list.RestoreFromString(R"({"Loop":true,"musicid":9,"Other":[]})");
    EXPECT_TRUE(list.Loop);
    EXPECT_EQ(list.MusicId, 3);
    EXPECT_EQ(list.SceneParams.size(), 1u);

    const std::string before = list.ConvertToString();
    // The last text has a valid MusicId ahead of a duration of the wrong type. A reader that wrote
    // fields as it went would leave MusicId at 1 instead of 3.
    for (const char* text :
         {"", "null", "[]", R"({"MusicId":1)", R"({"MusicId":1,"SceneParams":[{"Duration":"long"}]})"}) {
        EXPECT_THROW(list.RestoreFromString(text), JsonError) << text;
        EXPECT_EQ(list.ConvertToString(), before);
    }
}

TEST(PlayList, TheTestListNamesOnlyWhatTheCataloguesHave) {
    ScenesSequence list;
    list.RestoreFromString(GenerateTestJSON::GetTestJSON());
    const SceneSequenceItem& item = list.SceneParams.at(0);
    // Stops here if the scene is unknown. The calls to at() throw if the list is shorter than
    // expected, which also fails the test.
    ASSERT_TRUE(SceneList::GetSceneByName(item.SceneName));
    EXPECT_EQ(item.SceneCharacters.at(0).CharacterParts.size(), 16u);
    EXPECT_EQ(item.SceneCharacters.at(1).CharacterParts.size(), 15u);
    for (const SceneCharacter& character : item.SceneCharacters) {
        // A part is looked up by its place, its element and its name together, so a known name
        // under the wrong element fails too.
        for (const SceneCharacterPart& part : character.CharacterParts)
            EXPECT_TRUE(CharacterPartsList::GetItemByName(part.StructurePart, part.StructureElement, part.Name))
                << part.Name;
    }
}

TEST(PlayList, AnItemsReadingTimeCountsItsTextsAndIcons) {
    const SceneDescription& dance = *SceneList::GetSceneByName("Mini-scene-Dance");
    // Two empty items come first in both cases, so the difference of 1.5 s comes from the third
    // alone: 30 letters without an icon here, 12 letters with one below.
    EXPECT_NEAR(dance.GetCustomTimeFrom(SceneSequenceItem{.SceneItems = {{}, {}, {false, std::string(30, 'x')}}}),
                6.514, 1e-9);
    EXPECT_NEAR(dance.GetCustomTimeFrom(SceneSequenceItem{.SceneItems = {{}, {}, {true, "Architecture"}}}), 5.014,
                1e-9);
}

}  // namespace
}  // namespace harvelle
