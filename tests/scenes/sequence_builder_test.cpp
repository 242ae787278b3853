/*
 * Checks how the builder turns a user's scene, or the defaults of a scene, into the sequence item
 * that the player shows. The tests follow texts, icons, animations and avatars from the scene data
 * into the item, with and without swapped avatars. The last one goes on to the stage and checks
 * that an edit reaches the list being played. Slots and characters are compared as strings, made
 * by the two helpers.
 */
#include <gmock/gmock.h>

#include "foundation/records/scene_description.h"
#include "platform/animation/timeline.h"
#include "platform/text/world_label.h"
#include "playback_fixture.h"
#include "support/captured_log.h"

namespace harvelle {
namespace {

using testing::ElementsAre;
using SequenceBuilderTest = PlaybackFixture;

std::vector<std::string> SlotsOf(const SceneSequenceItem& item) {
    std::vector<std::string> slots;
    for (const auto& slot : item.SceneItems)
        slots.push_back((slot.IconSelected ? "icon " : "") + slot.Text + "/" + slot.Animation);
    return slots;
}

// Compares characters by all that gets serialized. The conversion belongs to the whole sequence,
// so the character is wrapped in a list with one item.
std::string JsonOf(const SceneCharacter& character) {
    return ScenesSequence{.SceneParams = {{.SceneCharacters = {character}}}}.ConvertToString();
}

TEST_F(SequenceBuilderTest, ReplacesPlaceholders) {
    EXPECT_EQ(mBuilder.ProcessText("{name1}+{name2}={name1} {Name1} {year}", false), "Red+Blue=Red {Name1} 2031");
    EXPECT_THAT(mBuilder.ProcessText("{today}", false), testing::MatchesRegex("[0-9]{1,2}:[0-9]{2}( .*)?"));

    // The name's own {name1} stays, while its {year} is replaced: each placeholder gets one pass,
    // and the years come after the names.
    mUserData.GetAvatarById(mVideo->mAvatarId1)->mName = "{name1}{year}";
    mUserData.GetAvatarById(mVideo->mAvatarId2)->mName = "";
    EXPECT_EQ(mBuilder.ProcessText("{name1}", false), "{name1}2031");
    EXPECT_EQ(mBuilder.ProcessText("{name1}", true), "Character2");
}

TEST_F(SequenceBuilderTest, GivesEverySlotOfTheRowAValue) {
    const auto scene = AddScene(CAFE);
    scene->mSwapAvatars = true;
    scene->mItems = {{false, "Dear {name1}", "Cat", "text-anim2"}, {true, "Hi", "Dog", "text-anim3"}};
    const CapturedLog log;
    // The first slot takes its text and not "Cat", because its icon flag is off, and an icon drops
    // its animation. The scene has two items for three slots, so the third is filled from the row
    // and the mismatch is logged once.
    EXPECT_THAT(SlotsOf(mBuilder.CustomSceneToSequenceItem(*scene, 0)),
                ElementsAre("Dear Blue/text-anim2", "icon Dog/", "icon Cinema/"));
    EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("count mismatches")));

    scene->mItems.resize(9);
    EXPECT_EQ(mBuilder.CustomSceneToSequenceItem(*scene, 0).SceneItems.size(), 3);
    scene->mItems.clear();
    EXPECT_EQ(SlotsOf(mBuilder.CustomSceneToSequenceItem(*scene, 0)).front(), "text/text-anim-scale");
}

TEST_F(SequenceBuilderTest, OverridesFollowTheirAvatarThroughASwap) {
    const auto scene = AddScene(CAFE);
    const auto plain = mBuilder.CustomSceneToSequenceItem(*scene, 0).SceneCharacters;
    scene->mOverrideAvatar2 = AvatarData::MakeOverride();
    scene->mOverrideAvatar2->mCategoryChoice[static_cast<size_t>(ECategoryType::Hair)] = 3;
    scene->mSwapAvatars = true;
    const auto swapped = mBuilder.CustomSceneToSequenceItem(*scene, 0).SceneCharacters;
    // The first avatar has no override and only changes places, so it must come out unchanged at
    // index 1. The second moves to index 0 and takes its override along.
    EXPECT_EQ(JsonOf(swapped.at(1)), JsonOf(plain.at(0)));
    EXPECT_NE(JsonOf(swapped.at(0)), JsonOf(plain.at(1)));

    SceneData& defaults = *scene->GetSceneData();
    defaults.mSwapAvatars = true;
    defaults.mOverrideAvatarByGender = {nullptr, nullptr, scene->mOverrideAvatar2};
    defaults.mCustomItems = {{.mTextAnimation = "text-anim1", .mTextPresets = {"{name2}"}}};
    const SceneSequenceItem item = mBuilder.SceneToSequenceItem(defaults);
    EXPECT_EQ(JsonOf(item.SceneCharacters.at(0)), JsonOf(swapped.at(0)));
    // The swap also applies to the preset text: {name2} now gives the first avatar's name, Red.
    EXPECT_THAT(SlotsOf(item), ElementsAre("Red/text-anim1"));
}

TEST_F(SequenceBuilderTest, AnEditOfThePlayingSceneLastsThroughItsLoop) {
    const auto scene = AddScene(TITLE);
    mBuilder.PlayCustomScene(*scene, 0, /*loop=*/true);
    Step();
    scene->mItems[0].mText = "New";
    mBuilder.DrawCustomScene(*scene);
    // Drawing the edited scene moves the timeline to the moment of the screenshot. A time below 1
    // after the next step shows that the loop has begun again, so the new text must have reached
    // the list and not just the label.
    EXPECT_EQ(mPlayer.GetTimeline()->Time(), SCREENSHOT_TIME);
    Step(6);
    EXPECT_LT(mPlayer.GetTimeline()->Time(), 1);
    const std::string slot = scene->GetDescription()->m_CustomItems[0].m_TextPath;
    EXPECT_EQ(mPlayer.FindSceneObject(TITLE)->Require<WorldLabel>(slot + "/RichTextItem").Text(), "New");
}

}  // namespace
}  // namespace harvelle
