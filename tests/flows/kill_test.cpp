/*
 * Kills the app at random moments while it saves a new video title, and checks that the data
 * folder then holds either the new title or the one before it, with all else unchanged. In each
 * round the app runs as a child process that is steered by lines of text, and a watch on its
 * folder tells when the save has begun. The record held on this side is the reference for the
 * files and for what the restarted app shows.
 */
#include <fmt/core.h>
#include <poll.h>
#include <sys/inotify.h>

#include <cstdlib>
#include <thread>

#include "flow_test.h"
#include "platform/scene/random.h"
#include "platform/system/child_process.h"
#include "platform/system/files.h"

namespace harvelle {
namespace {

constexpr std::string_view TITLE = "AddVideoWindow/Content/Content/Title";

int KillCount() {
    const char* asked = std::getenv("HARVELLE_KILLS");
    return asked ? std::stoi(asked) : 6;
}

/// Sees the first thing that anyone does to the files of a folder.
class FolderWatch {
public:
    // Only changes made after this point are seen, so the watch must exist before the command that
    // starts the save.
    explicit FolderWatch(const std::filesystem::path& folder) {
        inotify_add_watch(mEvents.Get(), folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVE);
    }

    // The events are not read, so once this has returned true it does so at once on later calls.
    // It returns false after two minutes without a change.
    bool WaitForChange() const {
        pollfd events{.fd = mEvents.Get(), .events = POLLIN};
        return poll(&events, 1, 120'000) == 1;
    }

private:
    FileDescriptor mEvents{inotify_init1(IN_CLOEXEC)};
};

class KillTest : public FlowTest {
protected:
    /// Returns the last command's answer.
    static std::string Command(ChildProcess& app, std::initializer_list<std::string> commands) {
        // Each command waits for its answer before the next is sent. If no answer comes, value()
        // throws and ends the test.
        std::string answer;
        for (const std::string& command : commands) {
            EXPECT_TRUE(app.Write(command + '\n'));
            answer = app.ReadLine().value();
            EXPECT_THAT(answer, testing::StartsWith(R"({"ok":true)")) << command;
        }
        return answer;
    }
};

TEST_F(KillTest, AnAppKilledWhileItSavesRestartsWithTheLastOrThePreviousState) {
    // Many avatars make the record large enough to be caught half written.
    StartWithVideo([](UserData& user) {
        for (int i = 0; i < 200; ++i) user.AddAvatar(user.mAvatars[0]->Clone());
    });
    Quit();
    const auto expected = Stored();
    // A reference into the expected record, so accepting a new name below also updates the text
    // that the whole record is compared with.
    std::string& name = expected->mVideos.at(0)->mName;
    Random random(static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed)));
    const int kills = KillCount();
    int savesCutShort = 0;

    // The last round only starts the app and checks the title: with 6 kills the app is started
    // seven times.
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE(fmt::format("after {} kills", kill));
        ChildProcess app({ProgramFolder() / "harvelle-drive", "--data", mOptions.data, "--size", "135x240", "--service",
                          mService.Url()},
                         {.input = true, .output = true});
        const std::string shown = Command(
            app, {"frames 2", "wait 1", "tap EditAvatarsButton", "wait 1", "wait 1", fmt::format("find {}", TITLE)});
        ASSERT_THAT(shown, testing::HasSubstr(fmt::format(R"("text":"{}")", name)));
        if (kill == kills) break;

        const std::string newName = fmt::format("Take {}", kill);
        Command(app, {fmt::format("tap {}", TITLE), "type " + newName});
        const FolderWatch store(mOptions.data / "store");
        // No answer is read, as the app is to die while it still works on this tap.
        ASSERT_TRUE(app.Write("tap ConfirmButtons/Next\n"));
        ASSERT_TRUE(store.WaitForChange());
        // Up to 32 ms, and evenly over the powers of two, so that every step of a save is hit on any disk.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Below(32 << random.Below(11))));
        app.Signal(SIGKILL);
        // This status, 137, shows that the signal ended the app and that it had not ended by
        // itself.
        ASSERT_EQ(app.Wait(), 128 + SIGKILL);

        const auto stored = Stored();
        ASSERT_TRUE(stored);
        if (stored->mVideos.at(0)->mName == newName) {
            name = newName;
        } else {
            ++savesCutShort;
        }
        // If the disk holds neither title, the old one is still expected and this comparison
        // fails. Comparing inside ASSERT_TRUE keeps two very long records out of the message.
        ASSERT_TRUE(stored->ToJson() == expected->ToJson());
    }
    fmt::print("{} of {} kills cut the save short\n", savesCutShort, kills);
}

}  // namespace
}  // namespace harvelle
