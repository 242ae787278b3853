/*
 * Checks how the catalogues are filled from the content folder, and what replaces a document that
 * is unusable. The fixture begins with a folder that holds just an empty resource index, so a test
 * writes the documents it wants, its own or a copy from Shipped, before it calls Catalogues::Init.
 * The last two tests skip Init and examine the built-in music and scene lists directly.
 */
#include "editor/catalogues.h"

#include <gmock/gmock.h>

#include "foundation/records/body_data.h"
#include "foundation/records/default_avatar_data.h"
#include "foundation/records/music_data.h"
#include "foundation/records/scene_data.h"
#include "platform/system/files.h"
#include "platform/system/resources.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

using testing::ElementsAre;

/// A content folder that has only the documents that a test gives it.
class CataloguesTest : public testing::Test {
protected:
    CataloguesTest() {
        // The index is written first, so that Resources finds one when it is made on the folder.
        Write("Resources/index.txt", "");
        Services::Emplace<Resources>(mContent.Path());
    }

    void Write(std::string_view file, std::string_view text) {
        std::filesystem::create_directories((mContent / file).parent_path());
        ASSERT_FALSE(WriteFileAtomically(mContent / file, text));
    }

    static std::string Shipped(std::string_view file) { return ReadFile(ContentFolder() / file).value(); }

    // Declared before the services so that it is destroyed after them, and Resources does not
    // outlive its folder.
    TempFolder mContent;
    Services mServices;
};

TEST_F(CataloguesTest, ThereIsNoStartWithoutABodyCatalogue) {
    const auto saysSo = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("body.json"));
    EXPECT_THAT(Catalogues::Init, saysSo);
    // A document that is present but has version 0.9 must stop the start just as an absent one
    // does.
    Write(BodyData::FILE_NAME, R"({"mVersion":"0.9"})");
    EXPECT_THAT(Catalogues::Init, saysSo);
}

TEST_F(CataloguesTest, BuiltInContentStandsInForUnusableDocuments) {
    Write(BodyData::FILE_NAME, Shipped(BodyData::FILE_NAME));
    Write(DefaultAvatarData::FILE_NAME, R"({"mVersion":1,"mAvatars":[{"mName":"Only one"}]})");
    Write(SceneDataArray::FILE_NAME, R"({"mVersion":2})");
    Catalogues::Init();

    const auto ann = Catalogues::CreateDefaultAvatarByGender("Ann", EGender::Female);
    // The written document has one avatar, so an entry at index 2 can come only from the built-in
    // list.
    const AvatarData& female = *DefaultAvatarData::GetInstance()->mAvatars.at(2);
    EXPECT_EQ(ann->mCategoryChoice[1], 7);
    EXPECT_EQ(ann->mCategoryColor[1], BodyData::GetInstance()->Category(ECategoryType::Hair).mQuickColorPreset[4]);
    EXPECT_EQ(female.mName, "Female");

    const auto& scenes = SceneDataArray::GetInstance()->mScenes;
    ASSERT_EQ(scenes.size(), 53);
    const auto named = [&](const char* name) { return *std::ranges::find(scenes, name, &SceneData::mSceneName); };
    EXPECT_THAT(named("Mini-scene-Title2")->mTags, ElementsAre("Intro"));
    EXPECT_FLOAT_EQ(named("Scene-Cafe")->mScreenshotTime, 10.33f);
    std::vector<std::string> slots;
    // A slot gives its icon, or its text with the animation's name straight after it: "Text1" and
    // "text-anim-scale" become "Text1text-anim-scale".
    for (SceneData::Entry& slot : named("Mini-scene-Walk")->mCustomItems) {
        slots.push_back(slot.mLabel + " " + (slot.mIconSelected ? slot.mIcon : slot.GetText() + slot.mTextAnimation));
    }
    EXPECT_THAT(slots, ElementsAre("Label1 Text1text-anim-scale", "Label2 Text1", "Label3 Text1", "Label4 Cinema",
                                   "Label5 Cinema"));
}

TEST_F(CataloguesTest, TheBuiltInMarkersAreThoseThatTheMusicIsMadeFor) {
    const auto builtIn = Catalogues::BuiltInMusics();
    const auto shipped = MusicDataArray::LoadFromString(Shipped(MusicDataArray::FILE_NAME));
    ASSERT_EQ(builtIn->mMusics.size(), 4);
    for (const auto& music : builtIn->mMusics) {
        const auto twin = shipped->GetMusicById(music->mUniqueId);
        EXPECT_EQ(music->mFilename, twin->mFilename);
        // The pointers are followed so that contents are compared, not addresses.
        EXPECT_TRUE(*music->mSequences == *twin->mSequences) << music->mTitle;
        EXPECT_EQ(music->mFinalSequenceId, twin->mFinalSequenceId);
    }
}

TEST_F(CataloguesTest, OnlyMissingScenesAreAdded) {
    const CapturedLog log;
    const auto scenes = Catalogues::BuiltInScenes();
    const std::string name = scenes->mScenes.at(3)->mSceneName;
    scenes->mScenes.erase(scenes->mScenes.begin() + 3);
    Catalogues::AutoAddNewScenes(*scenes);
    EXPECT_THAT(log.Lines(), ElementsAre("Adding new scene " + name));
    // The scene is appended, not put back at index 3; its sort id of 3 keeps the old place.
    EXPECT_EQ(scenes->mScenes.back()->mUniqueId, 53);
    EXPECT_EQ(scenes->mScenes.back()->mSortId, 3);
}

}  // namespace
}  // namespace harvelle
