/*
 * Checks the user's record in memory and on the disk. The first tests compare it with a literal
 * text, cut that text short, and feed in odd data that loading must repair. The rest use a fixture
 * that imitates app starts over one folder: it plants a file, restarts the services, and looks at
 * what was loaded, saved or set aside. Text that can't be read must survive as a copy before a
 * save may replace it.
 */
#include "foundation/records/user_data.h"

#include <gmock/gmock.h>

#include "platform/system/files.h"
#include "platform/system/key_value_store.h"
#include "platform/system/services.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Serves both as the expected output and as the input, so it must match the writer to the last
// space. The progress 33.333 is 100 / 3 cut to three decimals.
constexpr std::string_view STORED = R"({
  "mVersion": 18,
  "mVideos": [
    {
      "mUniqueId": 0,
      "mNextSceneUniqueId": 1,
      "mName": "My Harvelle",
      "mMusicId": -1,
      "mAvatarId1": -1,
      "mAvatarId2": -1,
      "mSpeechStyle": "Icon",
      "mScenes": [
        {
          "mUniqueId": 0,
          "mSceneId": 0,
          "mItems": [
            {
              "mIconSelected": false,
              "mText": "Für \"dich\"\n❤",
              "mIcon": null,
              "mAnimation": ""
            }
          ],
          "mSwapAvatars": false,
          "mOverrideAvatar1": null,
          "mOverrideAvatar2": null
        }
      ]
    }
  ],
  "mAvatars": [],
  "mNextAvatarUniqueId": 0,
  "mNextVideoUniqueId": 1,
  "mLoginType": "None",
  "mSessionId": "",
  "mUseCloud": false,
  "mRenderVideos": [
    {
      "mId": 5,
      "mName": null,
      "mDescription": null,
      "mUserVideoId": 0,
      "mState": "FailedToRender",
      "mProgress": 33.333,
      "mErrorMessage": null,
      "mVideoUrl": null,
      "mThumbUrl": null
    }
  ],
  "mCloudSaveId": 0,
  "mCloudSaveHash": null,
  "mFailedLastCloudSave": false,
  "mFailedCloudRequestId": null,
  "mFailedCloudSaveHash": null,
  "mAcceptedTOS": false,
  "mStartTimestamp": 638000000000000001,
  "mExportButtonPressed": false
})";

TEST(UserData, HasItsStoredForm) {
    UserData user;
    user.mStartTimestamp = 638000000000000001;
    user.AddVideo(std::make_shared<VideoData>());
    user.mVideos[0]->AddScene(std::make_shared<VideoData::Scene>());
    user.mVideos[0]->mScenes[0]->mItems.push_back({.mText = "Für \"dich\"\n❤", .mAnimation = ""});
    user.mRenderVideos.push_back(
        {.mId = 5, .mState = UserData::RenderVideo::State::FailedToRender, .mProgress = 100 / 3.f});
    EXPECT_EQ(user.ToJson(), STORED);
    EXPECT_EQ(UserData::LoadFromString(STORED)->ToJson(), STORED);
}

// Tries each shorter beginning of the text, including the empty one, as an interrupted write could
// leave it.
TEST(UserData, ATruncatedTextGivesNoRecord) {
    for (size_t length = 0; length < STORED.size(); ++length)
        EXPECT_FALSE(UserData::LoadFromString(STORED.substr(0, length))) << length;
}

TEST(UserData, NeverIssuesAnIdTwice) {
    UserData user;
    for (int id = 0; id < 3; ++id) EXPECT_EQ(user.AddAvatar(std::make_shared<AvatarData>()), id);
    // Removing the avatar with id 2 must not free its id. An id taken from the list's length would
    // now be 2 again; the stored counter gives 3.
    user.mAvatars.pop_back();
    EXPECT_EQ(user.AddAvatar(std::make_shared<AvatarData>()), 3);
    EXPECT_EQ(user.GetAvatarById(3), user.mAvatars.back());
    EXPECT_EQ(user.GetAvatarById(2), nullptr);
}

// The null avatar is dropped, which leaves two of three. An unknown gender becomes Neutral, short
// lists are filled up to 17 entries and longer ones are cut, so the two nines vanish. A colour
// given as null stays null, while the ones that are missing become white.
TEST(UserData, OddDataIsPutRight) {
    const auto user = UserData::LoadFromString(R"({
        "mAvatars": [null, {"mName": null, "mGender": 7, "mCategoryChoice": [4, null], "mCategoryColor": [null]},
                     {"mCategoryChoice": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,9,9], "mCategoryColor": null}],
        "mVideos": [{"mScenes": [null, {"mItems": null,
                                        "mOverrideAvatar1": {"mCategoryChoice": [5], "mCategoryColor": null}}]}],
        "mRenderVideos": null})");
    ASSERT_TRUE(user);
    ASSERT_EQ(user->mAvatars.size(), 2u);
    const AvatarData &few = *user->mAvatars[0], &many = *user->mAvatars[1];
    EXPECT_EQ(few.mGender, EGender::Neutral);
    EXPECT_EQ(few.mCategoryChoice, (std::array<int, CATEGORY_COUNT>{4}));
    EXPECT_EQ(few.mCategoryColor[0], nullptr);
    EXPECT_EQ(*few.mCategoryColor[16], SpriteShaderTintColors::White());
    EXPECT_THAT(many.mCategoryChoice, testing::Each(1));

    // The override's list names only category 0. The other entries must be filled with "no change"
    // and not with 0, or category 16 would lose its 1.
    const AvatarData shown = many.ApplyOverride(user->mVideos.at(0)->mScenes.at(0)->mOverrideAvatar1.get());
    EXPECT_EQ(shown.mCategoryChoice[0], 5);
    EXPECT_EQ(shown.mCategoryChoice[16], 1);
    EXPECT_EQ(shown.mCategoryColor, many.mCategoryColor);
}

// Keeps one data folder across several simulated starts of the app.
class UserStore : public testing::Test {
protected:
    // Drops the running services and builds new ones on the same folder, so the record has to come
    // from the disk again. Tests use the reference returned here and not one from an earlier
    // start.
    UserData& Restart() {
        mServices.emplace();
        Services::Emplace<KeyValueStore>(mData.Path());
        return UserData::GetInstance();
    }

    std::filesystem::path File(const std::string& ending = {}) const {
        return mData / ("store/HarvelleUserData" + ending);
    }

    // Stops the services first, so that no running store is there while its file changes. The two
    // file functions report an error, so a false result means success.
    void Plant(std::string_view text) {
        mServices.reset();
        ASSERT_FALSE(CreatePrivateFolder(mData / "store"));
        ASSERT_FALSE(WriteFileAtomically(File(), text));
    }

    TempFolder mData;
    CapturedLog mLog;
    // Declared last and therefore destroyed first, while the folder and the log still exist.
    std::optional<Services> mServices;
};

TEST_F(UserStore, ASaveIsOnTheDiskAtOnceAndForItsOwnerOnly) {
    UserData& user = Restart();
    // Creating the record writes nothing; only Save does.
    EXPECT_FALSE(exists(File()));
    user.mSessionId = "secret";
    user.Save();
    EXPECT_EQ(ReadFile(File()), user.ToJson());
    using enum std::filesystem::perms;
    EXPECT_EQ(status(File()).permissions() & (group_all | others_all), none);
    EXPECT_EQ(Restart().mSessionId, "secret");
}

TEST_F(UserStore, EachUnreadableTextIsSetAsideOnceUntilTheAccountIsDeleted) {
    // The length 9 keeps the zero byte and the invalid byte behind it in the text.
    const std::string damaged("{\"mVers\0\xff", 9), older = R"({"mVersion": 17})";
    Plant(damaged);
    Restart();
    EXPECT_THAT(mLog.Lines(), ElementsAre(HasSubstr(File(".unreadable-1"))));
    // This start meets the same damaged text again. That the older text below gets number 2 shows
    // that no second copy was made of it.
    Restart().Save();
    Plant(older);
    UserData& user = Restart();
    user.AddAvatar(std::make_shared<AvatarData>());
    user.Save();
    EXPECT_EQ(ReadFile(File(".unreadable-1")), damaged);
    EXPECT_EQ(ReadFile(File(".unreadable-2")), older);

    // Deleting the account empties the record in memory and also removes the copies set aside,
    // since they may hold the user's data.
    UserData::EraseAll();
    EXPECT_TRUE(user.mAvatars.empty());
    EXPECT_TRUE(Restart().mAvatars.empty());
    EXPECT_THAT(Services::Get<KeyValueStore>().Keys(), ElementsAre("HarvelleUserData"));
}

TEST_F(UserStore, AnUnreadableTextStaysUntilItsCopyIsWritten) {
    Plant("damaged");
    // A folder with something in it occupies the copy's path, so the copy can't be written and the
    // save must leave the original text alone.
    create_directories(File(".unreadable-1") / "in the way");
    UserData& user = Restart();
    user.Save();
    EXPECT_EQ(ReadFile(File()), "damaged");

    remove_all(File(".unreadable-1"));
    // Once the path is free, the same record can be saved without a restart: first the copy is
    // made, then the file is replaced.
    user.Save();
    EXPECT_EQ(ReadFile(File(".unreadable-1")), "damaged");
    EXPECT_EQ(ReadFile(File()), user.ToJson());
}

}  // namespace
}  // namespace harvelle
