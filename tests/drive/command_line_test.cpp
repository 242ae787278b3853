/*
 * Runs the real harvelle-drive program as a child process and judges it from outside, by its
 * output, its exit code and the files it makes. Drive puts the program path and a data folder
 * inside the test's temporary folder before the given options, so runs within one test share that
 * folder. A second process must be turned away while the first one holds a folder, and a kill must
 * free it.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/system/child_process.h"
#include "platform/system/files.h"
#include "platform/system/folder_lock.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

using testing::HasSubstr;

class CommandLineTest : public testing::Test {
protected:
    std::vector<std::string> Drive(std::vector<std::string> options) const {
        options.insert(options.begin(), {ProgramFolder() / "harvelle-drive", "--data", mFolder / "data"});
        return options;
    }

    void ExpectRefusal(std::vector<std::string> options, const std::string& problem) const {
        ChildProcess program(Drive(std::move(options)), {.output = true, .errorsToOutput = true});
        const std::string printed = program.ReadAll();
        EXPECT_EQ(program.Wait(), 1) << problem;
        EXPECT_THAT(printed, HasSubstr(problem));
        // Errors and output share one stream here, so a single newline rules out a second message
        // in either.
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
    }

    TempFolder mFolder;
};

TEST_F(CommandLineTest, ABadOptionGivesOneClearLine) {
    ExpectRefusal({"--colour"}, "--colour");
    ExpectRefusal({"--size", "540"}, "--size");
    ExpectRefusal({"--size", "540x960x2"}, "--size");
    ExpectRefusal({"--size", "0x960"}, "--size");
    ExpectRefusal({"--service", "http://service.example/"}, "https");
    ExpectRefusal({"--site", "file:///etc"}, "--site");
    ExpectRefusal({"--admin-output", "body.json"}, "--admin");
    ExpectRefusal({"--analytics", mFolder / "no/such/folder"}, "cannot write");
}

TEST_F(CommandLineTest, RunsTheAppOnItsOwnDataFolderUntilTheInputEnds) {
    ChildProcess app(Drive({"--size", "320x180"}), {.input = true, .output = true});
    ASSERT_TRUE(app.Write("frames 20\ntap AcceptButton\nfind PanelMain/Landscape\n"));
    EXPECT_EQ(app.ReadLine(), R"({"ok":true})");
    EXPECT_EQ(app.ReadLine(), R"({"ok":true})");
    EXPECT_THAT(app.ReadLine().value(), HasSubstr("Interface/PanelMain/Landscape"));
    EXPECT_TRUE(exists(mFolder / "data/store/HarvelleUserData"));

    // The app above still runs on the same data folder, so a second one must be refused without
    // disturbing it.
    ExpectRefusal({}, "in use");
    EXPECT_EQ(app.Wait(), 0);
}

TEST_F(CommandLineTest, TheBundledServiceEndsWithAKilledApp) {
    using namespace std::chrono_literals;
    ChildProcess app(Drive({"--size", "320x180"}), {.input = true, .output = true});
    // The service takes its folder before it opens its database.
    while (!exists(mFolder / "data/service/service.sqlite")) ASSERT_FALSE(app.WaitFor(20ms));
    EXPECT_THROW(FolderLock(mFolder / "data/service"), std::runtime_error);

    app.Signal(SIGKILL);
    // SIGKILL cannot be caught, so the app gets no chance to stop its service, which has up to 60
    // seconds to let go of the folder.
    EXPECT_NO_THROW(FolderLock(mFolder / "data/service", 60s));
}

}  // namespace
}  // namespace harvelle
