/*
 * Checks a BundledService from a client's side: a version request made the moment the service is
 * created, and the lock on its data folder, held as long as the service lives. Both tests go
 * through AskVersion, which runs frames until one of its two callbacks has answered.
 */
#include "online/bundled_service.h"

#include <gtest/gtest.h>

#include "online/web/web_tasks.h"
#include "platform/scene/stage.h"
#include "platform/system/folder_lock.h"
#include "platform/system/services.h"
#include "support/captured_log.h"
#include "support/running_service.h"

namespace harvelle {
namespace {

class BundledServiceTest : public testing::Test {
protected:
    /// Starts the service and asks at once; returns the version or the error code.
    int AskVersion() {
        Stage& stage = Services::Emplace<Stage>(mClock);
        Services::Emplace<BundledService>(mData.Path());
        std::optional<int> answer;
        VideoRenderApi::GetInstance().AddTask(VideoRenderApi::GetAppVersionTask::Create(
            "android", 0, [&](int current, int) { answer = current; },
            [&](int code, const std::string&) { answer = code; }));
        EXPECT_TRUE(Eventually([&] {
            stage.RunFrame(1);
            return answer.has_value();
        }));
        return answer.value_or(0);
    }

    // Declared first, so the folder outlives the service that works in it.
    TempFolder mData;
    Clock mClock;
    Services mServices;
};

TEST_F(BundledServiceTest, ARequestWaitsUntilItListensAndItEndsWithItsOwner) {
    EXPECT_EQ(AskVersion(), 2);
    EXPECT_THROW(FolderLock(mData / "service"), std::runtime_error);
    Services::Set<BundledService>(nullptr);
    EXPECT_NO_THROW(FolderLock(mData / "service"));
}

TEST_F(BundledServiceTest, RequestsFailWhenItCannotStart) {
    const CapturedLog log;
    // With the lock already taken the service can't start, so the request must end in the error
    // callback.
    const FolderLock taken(mData / "service");
    EXPECT_EQ(AskVersion(), VideoRenderApi::CommunicationError);
}

}  // namespace
}  // namespace harvelle
