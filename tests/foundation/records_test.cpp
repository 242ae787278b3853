/*
 * Checks the stored form of the app's records and the rules they apply to their data. The
 * stored-form tests build a record in code, compare it with a literal text, and read that text
 * back, so a renamed, moved or added field shows up at once. The others cover overrides laid over
 * avatars, values out of range, versions that are refused, and how a video's scene is made from
 * the catalogue's scene and the user's avatars.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/json/json_field_serializer.h"
#include "foundation/records/body_data.h"
#include "foundation/records/default_avatar_data.h"
#include "foundation/records/music_data.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/scene_description.h"
#include "foundation/records/user_data.h"
#include "platform/system/key_value_store.h"

namespace harvelle {
namespace {

using JsonFieldSerializer::Deserialize;
using testing::Each;
using testing::ElementsAre;

// One white colour as the records store it. It enters the expected texts as a format argument, so
// its braces need no doubling.
constexpr std::string_view WHITE = R"({"r":1.0,"g":1.0,"b":1.0,"a":1.0})";

// Repeats an element with commas between and no brackets around, for lists that hold one entry for
// each of the 17 categories.
std::string Times(size_t count, std::string_view element) {
    return fmt::format("{}", fmt::join(std::vector(count, element), ","));
}

/// The record writes this text, apart from whitespace, and the text reads back into a record that does so too.
template <class T>
void ExpectStoredAs(const T& record, const std::string& text) {
    // Parsing keeps the order of the keys, so the comparison also fails when fields are written in
    // another order.
    const std::string indented = JsonValue::Parse(text).ToIndentedJson();
    EXPECT_EQ(JsonFieldSerializer::Serialize(record), indented);
    EXPECT_EQ(JsonFieldSerializer::Serialize(*Deserialize<T>(text)), indented);
}

// Index 3 is one past the last channel, so setting it changes nothing, and reading index 5 gives
// channel 0.
TEST(TintSet, AChannelThatDoesNotExistReadsAsTheFirstAndCannotBeSet) {
    SpriteShaderTintColors colors{Color::Hex(1), Color::Hex(2), Color::Hex(3)};
    colors.Set(1, Color::White());
    colors.Set(3, Color::Black());
    EXPECT_EQ(colors, (SpriteShaderTintColors{Color::Hex(1), Color::White(), Color::Hex(3)}));
    EXPECT_EQ(colors[2], Color::Hex(3));
    EXPECT_EQ(colors[5], Color::Hex(1));
}

TEST(DefaultAvatarData, HasItsStoredForm) {
    DefaultAvatarData defaults;
    // An empty time is written as the first day of year 1, which gives the expected text a fixed
    // value.
    defaults.mTimestamp = {};
    defaults.mAvatars.push_back(std::make_shared<AvatarData>());
    const std::string white = fmt::format(R"({{"ColorR":{0},"ColorG":{0},"ColorB":{0}}})", WHITE);
    ExpectStoredAs(defaults, R"({"mVersion":1,"mTimestamp":"0001-01-01T00:00:00Z","mAvatars":[
        {"mUniqueId":-1,"mName":"Avatar","mGender":"Neutral","mCategoryChoice":[)" +
                                 Times(17, "0") + R"(],"mCategoryColor":[)" + Times(17, white) + "]}]}");
}

// An override starts out naming nothing, so just choice 1 and colour 9 may differ from the base.
// The list is indexed by gender, and the female avatar takes its third slot. With that slot null,
// or with no list at all, the avatar stays as it was.
TEST(AvatarData, AnOverrideChangesOnlyWhatItNames) {
    AvatarData base{.mGender = EGender::Female};
    base.mCategoryChoice.fill(2);
    const auto wedding = AvatarData::MakeOverride();
    wedding->mCategoryChoice[1] = 3;
    wedding->mCategoryColor[9] = MakeTintSet(Color::Black());

    AvatarData expected = base;
    expected.mCategoryChoice[1] = 3;
    expected.mCategoryColor[9] = wedding->mCategoryColor[9];
    const AvatarData shown = base.ApplyGenderOverride({{nullptr, nullptr, wedding}});
    EXPECT_EQ(shown.mCategoryChoice, expected.mCategoryChoice);
    EXPECT_EQ(shown.mCategoryColor, expected.mCategoryColor);
    EXPECT_THAT(base.ApplyGenderOverride({{wedding, wedding, nullptr}}).mCategoryChoice, Each(2));
    EXPECT_THAT(base.ApplyGenderOverride(std::nullopt).mCategoryChoice, Each(2));
}

// The palette that an option holds is left out of its text, which carries only the name "Skin".
// The colours themselves are written once, under mFullColorSets.
TEST(BodyData, HasItsStoredFormWithoutThePalettes) {
    const auto option = std::make_shared<BodyPartData>();
    option->mElements.push_back({CharacterStructure::EStructureElements::BackHair, "Back Hair1"});
    option->mFemale = true;
    option->mFullColorId.push_back("Skin");
    option->mFullColorPreset.push_back(std::make_shared<std::vector<Color>>(1, Color::White()));
    BodyCategoryData category;
    category.mBodyPartData.push_back(option);
    // Adds one filter with an empty text, which is stored as "" and not as null.
    category.mFilters.emplace_back();
    category.mDefaultGenderFilter.assign({0, 1, 2});
    category.mRenderMask = EBodyPartRenderMask::FullNoSkirt;
    BodyData body;
    body.mData.assign(17, category);
    body.mFullColorSets.emplace_back("Skin", option->mFullColorPreset[0]);
    // A palette without colours is still written, as an empty list.
    body.mFullColorSets.emplace_back("Hair", std::make_shared<std::vector<Color>>());

    const std::string categoryText = R"({"mBodyPartData":[
        {"mElements":[{"mElement":"BackHair","mName":"Back Hair1"}],"mTags":null,"mMale":false,"mFemale":true,
         "mRenderTemplate":"None","mRenderMask":"None","mQuickColorPreset":null,"mFullColorId":["Skin"]}],
        "mFilters":[""],"mDefaultGenderFilter":[0,1,2],"mSceneView":"Face","mRenderTemplate":"None",
        "mRenderMask":"FullNoSkirt","mQuickColorPreset":null,"mFullColorId":null})";
    ExpectStoredAs(body,
                   fmt::format(R"({{"mVersion":"1.0.2","mData":[{}],"mFullColorSets":{{"Skin":[{}],"Hair":[]}}}})",
                               Times(17, categoryText), WHITE));
}

// One category is enough: loading adds the others without options and fills the gender filter up
// to three zeros. The number under mFullColorPreset does no harm although the member is a list of
// palettes, because it is not a stored field. A missing or null list, or a null category in it,
// gives no record.
TEST(BodyData, LoadingCompletesTheCategoriesAndRefusesMissingOnes) {
    const auto body = BodyData::LoadFromString(R"({"mData": [{"mFullColorPreset": 1}]})");
    ASSERT_TRUE(body);
    EXPECT_THAT(body->Category(ECategoryType::FaceShape).mDefaultGenderFilter, ElementsAre(0, 0, 0));
    EXPECT_EQ(body->Category(ECategoryType::Gloves).GetOption(0), nullptr);
    for (const char* text :
         {"{}", R"({"mData": null})", R"({"mData": [null, {}]})", R"({"mVersion": "1.0", "mData": []})"})
        EXPECT_FALSE(BodyData::LoadFromString(text)) << text;
}

TEST(SceneDataArray, HasItsStoredForm) {
    SceneDataArray defaults;
    defaults.mTimestamp = {};
    SceneData walk{.mSceneName = "Mini-scene-Walk", .mScreenshotTime = 2.5f, .mCustomItems = {{.mTextAnimation = ""}}};
    // Makes a list of three null overrides, which is stored differently from having no list.
    walk.mOverrideAvatarByGender.emplace();
    // The added scene gets id 0, and the counter for the next one moves to 1.
    defaults.AddScene(std::make_shared<SceneData>(walk));
    ExpectStoredAs(defaults, R"({"mVersion":3,"mTimestamp":"0001-01-01T00:00:00Z","mScenes":[
        {"mUniqueId":0,"mSortId":0,"mSceneName":"Mini-scene-Walk","mTitle":"","mScreenshotTime":2.5,"mTags":null,
         "mCustomItems":[{"mEditable":false,"mLabel":null,"mTextId":0,"mTextAnimation":"","mIcon":null,
                          "mIconSelected":false,"mTextPresets":null}],
         "mSwapAvatars":false,"mOverrideAvatar1":null,"mOverrideAvatar2":null,
         "mOverrideAvatarByGender":[null,null,null]}],"mVisibleTags":[],"mNextSceneUniqueId":1})");
}

// GetText also writes the corrected index back: with three presets 5 becomes 2, and -4 gives the
// first text. Without presets it returns an empty text and does not pull the index down to 0, as
// the next call still finds the last preset.
TEST(SceneData, ATextIdOutsideThePresetsBecomesTheNearest) {
    SceneData::Entry entry{.mTextId = 5};
    EXPECT_EQ(entry.GetText(), "");
    entry.mTextPresets.assign({"a", "b", "c"});
    EXPECT_EQ(entry.GetText(), "c");
    EXPECT_EQ(entry.mTextId, 2);
    entry.mTextId = -4;
    EXPECT_EQ(entry.GetText(), "a");
}

// The first avatar is female, so the dress in the third gender slot wins over the scene's general
// override. The second is male, finds null in his slot and keeps the suit.
TEST(VideoScene, StartsFromItsDefaultWithTheOverridesForItsAvatarsGenders) {
    Services services;
    // The store is put in place before the user's record is first asked for.
    Services::Emplace<KeyValueStore>();
    UserData& user = UserData::GetInstance();
    const VideoData video("", user.AddAvatar(AvatarData{.mGender = EGender::Female}.Clone()),
                          user.AddAvatar(AvatarData{.mGender = EGender::Male}.Clone()), VideoData::SpeechStyle::Text);
    const auto dress = AvatarData::MakeOverride(), suit = AvatarData::MakeOverride();
    const auto walk = std::make_shared<SceneData>(SceneData{
        .mSceneName = "Mini-scene-Walk",
        .mCustomItems = {{.mTextId = 1, .mIcon = "Cat", .mTextPresets = std::vector<std::string>{"a", "{name1}"}}},
        .mOverrideAvatar1 = suit,
        .mOverrideAvatar2 = suit,
        .mOverrideAvatarByGender = {{nullptr, nullptr, dress}},
    });
    SceneDataArray& defaults = Services::Emplace<SceneDataArray>();
    // Ids start at 4 here, so that 0 belongs to no scene and the last lookup of the test must
    // fail.
    defaults.mNextSceneUniqueId = 4;
    defaults.AddScene(walk);

    VideoData::Scene scene(*walk, video);
    EXPECT_EQ(scene.mOverrideAvatar1, dress);
    EXPECT_EQ(scene.mOverrideAvatar2, suit);
    // The preset chosen by index 1 is copied as it stands, with its placeholder not yet replaced.
    EXPECT_EQ(scene.mItems.at(0).mText, "{name1}");
    EXPECT_EQ(scene.mItems.at(0).mIcon, "Cat");
    EXPECT_EQ(scene.GetDescription()->m_Name, "Mini-scene-Walk");
    // A clone has its own copy of the override, so editing it leaves the original scene alone.
    EXPECT_NE(scene.Clone()->mOverrideAvatar1, dress);
    // A video without avatars has no gender to go by, so the general override stays.
    EXPECT_EQ(VideoData::Scene(*walk, VideoData()).mOverrideAvatar1, suit);
    scene.mSceneId = 0;
    EXPECT_EQ(scene.GetDescription(), nullptr);
}

TEST(MusicDataArray, HasItsStoredForm) {
    MusicDataArray catalogue;
    catalogue.mTimestamp = {};
    catalogue.AddMusic(
        std::make_shared<MusicData>(MusicData{.mTitle = "Song", .mFilename = "song", .mTags = {"Slow"}}));
    // The sequences of new music can be filled at once, and the time 5.8924 is stored with three
    // decimals as 5.892.
    catalogue.GetMusicById(0)->mSequences->push_back({5.8924f, 3, true});
    ExpectStoredAs(catalogue, R"({"mVersion":2,"mTimestamp":"0001-01-01T00:00:00Z","mMusics":[
        {"mUniqueId":0,"mTitle":"Song","mFilename":"song","mTags":["Slow"],
         "mSequences":[{"mTime":5.892,"mSwitchWeight":3,"mCanFinish":true}],"mRepeatSequenceId":0,"mFinalSequenceId":1}],
        "mVisibleTags":[],"mAllTags":[],"mNextMusicUniqueId":1})");
    // A stored null must still give a list, so that code can go through the sequences without a
    // check.
    EXPECT_TRUE(Deserialize<MusicData>(R"({"mSequences": null})")->mSequences);
}

// Older and newer versions are refused alike, while a text without a version counts as the current
// one.
TEST(Catalogues, AnotherVersionGivesNone) {
    EXPECT_FALSE(DefaultAvatarData::LoadFromString(R"({"mVersion": 2})"));
    EXPECT_FALSE(SceneDataArray::LoadFromString(R"({"mVersion": 2})"));
    EXPECT_FALSE(MusicDataArray::LoadFromString(R"({"mVersion": 1})"));
    EXPECT_TRUE(MusicDataArray::LoadFromString("{}"));
}

}  // namespace
}  // namespace harvelle
