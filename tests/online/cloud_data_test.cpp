/*
 * Checks CloudData, the stored form of a user's avatars and videos: its JSON text and version, its
 * merge into UserData, and the request ids it makes.
 */
#include "online/cloud/cloud_data.h"

#include <gmock/gmock.h>

#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

TEST(CloudDataTest, KeepsItsStoredForm) {
    EXPECT_THAT(CloudData().ToJson(),
                testing::ContainsRegex(R"("mVersion": 1,\s+"mVideos": \[\],\s+"mAvatars": \[\],\s+)"
                                       R"("mNextAvatarUniqueId": 0,\s+"mNextVideoUniqueId": 0)"));
    // Missing fields are allowed, but version 2 is refused.
    EXPECT_TRUE(CloudData::LoadFromString("{}"));
    EXPECT_FALSE(CloudData::LoadFromString(R"({"mVersion":2})"));
}

TEST(CloudDataTest, AMergeRenumbersAndForgetsAvatarsThatItDoesNotHold) {
    constexpr std::string_view JSON = R"({"mAvatars":[{"mUniqueId":7},null,{"mUniqueId":0}],
        "mVideos":[{"mUniqueId":4,"mAvatarId1":0,"mAvatarId2":7},{"mAvatarId1":1,"mAvatarId2":-1}]})";
    UserData user;
    for (int i = 0; i < 2; ++i) CloudData::LoadFromString(JSON)->MergeToUserData(user);

    std::vector<std::array<int, 3>> videos;
    for (const auto& video : user.mVideos) videos.push_back({video->mUniqueId, video->mAvatarId1, video->mAvatarId2});
    // The first merge turns avatars 7 and 0 into 0 and 1, skipping the null, so the pair (0, 7)
    // becomes (1, 0). The second counts on from 2. Avatar 1 isn't in the JSON, so it becomes -1.
    EXPECT_EQ(videos, (std::vector<std::array<int, 3>>{{0, 1, 0}, {1, -1, -1}, {2, 3, 2}, {3, -1, -1}}));
    EXPECT_EQ(user.mNextAvatarUniqueId, 4);
}

TEST(CloudDataTest, RequestIdsOfOneTickDiffer) {
    Services services;
    Services::Emplace<Clock>(Clock::UtcTime());
    Services::Emplace<Random>(1);
    const std::string id = CloudData::CreateRequestId();
    EXPECT_THAT(id, testing::MatchesRegex("621355968000000000-[0-9]{1,6}-[0-9]{1,6}"));
    // The clock stands still between the calls, so the random parts must differ.
    EXPECT_NE(id, CloudData::CreateRequestId());
}

}  // namespace
}  // namespace harvelle
