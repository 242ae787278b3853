/*
 * Runs the built command line programs as child processes and judges them by exit status, printed
 * text and the files they leave. RunProgram feeds a program its whole input and collects its
 * output, and temporary folders keep the results of the tests apart.
 */
#include <gmock/gmock.h>

#include "foundation/records/body_data.h"
#include "foundation/records/music_data.h"
#include "platform/system/child_process.h"
#include "platform/system/files.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string printed;
};

// The first argument is a bare program name, replaced here by its full path, so the list must not
// be empty. Errors are merged into the output, which lets tests search one string for either.
Outcome RunProgram(std::vector<std::string> arguments, std::string_view input = {}) {
    arguments.front() = ProgramFolder() / arguments.front();
    ChildProcess program(arguments, {.input = true, .output = true, .errorsToOutput = true});
    program.Write(input);
    // A program that reads commands until its input ends would otherwise keep waiting, and ReadAll
    // with it.
    program.CloseInput();
    std::string printed = program.ReadAll();
    return {program.Wait(), std::move(printed)};
}

TEST(Tools, WriteABodyCatalogueThatLoadsOrSayWhyNot) {
    const TempFolder folder;
    EXPECT_EQ(RunProgram({"harvelle-tools", "body-catalogue", "-o", folder / "body.json"}).status, 0);
    EXPECT_TRUE(BodyData::LoadFromString(ReadFile(folder / "body.json").value()));

    // The folder "no" was not created, so writing fails.
    const auto [status, printed] = RunProgram({"harvelle-tools", "body-catalogue", "-o", folder / "no/body.json"});
    EXPECT_EQ(status, 1);
    EXPECT_THAT(printed, HasSubstr("cannot write"));
}

TEST(Tools, ABadCommandLineSaysWhatIsWrong) {
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{"harvelle-tools", "marker", "-o", "music.json"}, "no tool marker"},
        {{"harvelle-tools"}, "subcommand is required"},
        {{"harvelle-tools", "body-catalogue"}, "-o is required"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto [status, printed] = RunProgram(arguments);
        EXPECT_EQ(status, 1) << message;
        EXPECT_THAT(printed, HasSubstr(message));
    }
}

TEST(Tools, TheMarkerToolSavesWhenItEndsAndSparesAFileThatItCannotRead) {
    const TempFolder folder;
    const std::vector<std::string> command{"harvelle-drive",     "--screen", "markers", "--data", folder.Path(), "-o",
                                           folder / "music.json"};
    // The input ends after the typing, and that end alone makes the tool save.
    EXPECT_EQ(RunProgram(command, "frames 2\ntap TitleInput#0\ntype Ours\n").status, 0);
    EXPECT_EQ(MusicDataArray::LoadFromString(ReadFile(folder / "music.json").value())->mMusics[0]->mTitle, "Ours");

    ASSERT_FALSE(WriteFileAtomically(folder / "music.json", "a letter"));
    // The file exists but does not parse, so the tool must stop with status 1 instead of replacing
    // it.
    const auto [status, printed] = RunProgram(command);
    EXPECT_EQ(status, 1);
    EXPECT_THAT(printed, HasSubstr("not a readable music catalogue"));
    EXPECT_EQ(ReadFile(folder / "music.json"), "a letter");
}

}  // namespace
}  // namespace harvelle
