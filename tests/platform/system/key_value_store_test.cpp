/*
 * Checks that a KeyValueStore keeps its values across instances, owns its folder exclusively and
 * never loses the old value to a failed write. Values go through Set and Flush and end up as one
 * file per key in the "store" folder. Failures are provoked with a limit on the file size, once in
 * a child process that dies of it and once in this process, which must carry on.
 */
#include "platform/system/key_value_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/system/files.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Lets files grow to `bytes` only, as a full disk does, and returns the limit before.
rlim_t LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Puts the new soft limit in place and leaves the old one in bytes. The hard limit stays, so
    // the old value can be restored later.
    std::swap(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return bytes;
}

class KeyValueStoreTest : public testing::Test {
protected:
    void Save(std::string value) {
        // The store must be gone when this returns, since a second one on the same folder is
        // refused.
        KeyValueStore store(mData);
        store.Set("key", std::move(value));
        store.Flush();
    }

    /// Runs `work` in a child, which must end by SIGKILL.
    static void RunUntilKilled(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            // Reached only if the work was not killed. It leaves without running the test
            // framework's cleanup a second time, and the parent then sees a normal exit and fails.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    TempFolder mFolder;
    // Neither folder exists yet, so the store has to create both.
    fs::path mData = mFolder / "new/data";
};

TEST_F(KeyValueStoreTest, KeepsValuesForTheOwnerOnly) {
    Save("a\0ü\n"s);
    const KeyValueStore store(mData);
    EXPECT_EQ(store.Get("key"), "a\0ü\n"s);
    EXPECT_FALSE(store.HasKey("other"));
    EXPECT_EQ(fs::status(mData).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(mData / "store").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(mData / "store/key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeyValueStoreTest, RefusesASecondAppBadFoldersAndBadKeys) {
    KeyValueStore first(mData);
    EXPECT_THAT([&] { KeyValueStore second(mData); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    // /dev/null is not a folder, so nothing can be created below it.
    EXPECT_THAT([] { KeyValueStore none("/dev/null/data"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot")));
    for (const char* key : {"", "..", "../key", "a/b", ".key.new"}) {
        EXPECT_THROW(first.Set(key, "value"), std::invalid_argument) << key;
    }
}

TEST_F(KeyValueStoreTest, SurvivesAWriterKilledInMidWrite) {
    Save("old");
    RunUntilKilled([&] {
        // The limit's signal comes exactly when half of the value has been written.
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        // Only the child is limited; the parent goes on writing as before.
        LimitFileSize(50'000);
        Save(std::string(100'000, 'n'));
    });
    EXPECT_EQ(KeyValueStore(mData).Get("key"), "old");

    Save("new");
    EXPECT_EQ(KeyValueStore(mData).Get("key"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(mData / "store"), {}), 1) << "the killed writer's file is left";
}

TEST_F(KeyValueStoreTest, AFullDiskIsReportedAndTheNextFlushTriesAgain) {
    Save("old");
    const std::string large(100'000, 'n');
    const CapturedLog log;
    KeyValueStore store(mData);
    store.Set("key", large);

    // Ignoring the signal makes the write fail with an error instead of ending the process.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t before = LimitFileSize(50'000);
    // Kept for later, so that the limit and the handler are back in place before anything is
    // reported.
    const bool flushed = store.Flush();
    LimitFileSize(before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(ReadFile(mData / "store/key"), "old");
    // No new Set() comes before this, so the failed value must still be waiting to be written.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(ReadFile(mData / "store/key"), large);
}

}  // namespace
}  // namespace harvelle
