/*
 * Runs the real harvelle-render program on a play list and checks the stills it writes, its exit
 * status and its messages. Render writes the list into a temporary folder, starts the program and
 * collects its output, and Still decodes one of the resulting pictures. Both successful runs and
 * refused input go through the same helper.
 */
#include <gmock/gmock.h>

#include "platform/render/bitmap.h"
#include "platform/system/child_process.h"
#include "platform/system/files.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

class RenderStillsTest : public testing::Test {
protected:
    static constexpr const char* TWO_SCENES =
        R"({"SceneParams":[{"SceneName":"Mini-scene-Title1","Duration":2},{"SceneName":"Mini-scene-Walk"}]})";

    /// Runs `harvelle-render` and returns its exit status and what it printed.
    std::pair<int, std::string> Render(const std::string& playList, std::vector<std::string> arguments) {
        // The result is an error, so false means that the file was written.
        EXPECT_FALSE(WriteFileAtomically(mFolder / "list.json", playList));
        arguments.insert(arguments.begin(),
                         {ProgramFolder() / "harvelle-render", mFolder / "list.json", "-o", mFolder / "out"});
        ChildProcess program(arguments, {.output = true, .errorsToOutput = true});
        // Reads to the end before waiting. A program that fills the pipe would otherwise block on
        // its output while this side waits for it to exit.
        std::string printed = program.ReadAll();
        return {program.Wait(), std::move(printed)};
    }

    // A missing or unreadable picture makes value() throw, which fails the test.
    Bitmap Still(const std::string& name) { return DecodePng(ReadFile(mFolder / "out" / name).value()).value(); }

    TempFolder mFolder;
};

TEST_F(RenderStillsTest, TheSameMomentGivesTheSamePicture) {
    // The first scene lasts 2 s, so second 1 lies in it and second 3 lies in the one after.
    ASSERT_EQ(Render(TWO_SCENES, {"--width", "320", "--at", "1", "3"}).first, 0);
    const Bitmap title = Still("0.png"), walk = Still("1.png");
    EXPECT_EQ(title.Size(), Vec2i(320, 180));
    EXPECT_FALSE(title == walk);

    // Files are numbered by the order of the moments asked for, not by time, so the two pictures
    // swap names. They must match to the pixel, even though the film is now visited backwards.
    ASSERT_EQ(Render(TWO_SCENES, {"--width", "320", "--at", "3", "1"}).first, 0);
    EXPECT_TRUE(Still("0.png") == walk && Still("1.png") == title);
}

TEST_F(RenderStillsTest, NamesWhatIsWrongInOneLine) {
    // Each case has a play list, arguments and a word that the message must contain. The first
    // four have a faulty list and the last two a faulty argument.
    const std::tuple<std::string, std::vector<std::string>, std::string> cases[] = {
        {R"({"SceneParams":[)", {"--at", "0"}, "list.json"},
        {"{}", {"--at", "0"}, "no scenes"},
        {R"({"SceneParams":[{"SceneName":"Moon"}]})", {"--at", "0"}, "Moon"},
        {R"({"SceneParams":[{"SceneName":"Mini-scene-Walk","Duration":-1}]})", {"--at", "0"}, "duration"},
        {TWO_SCENES, {"--at", "nan"}, "--at"},
        {TWO_SCENES, {"--at", "0", "--width", "0"}, "--width"},
    };
    for (const auto& [playList, arguments, problem] : cases) {
        const auto [status, printed] = Render(playList, arguments);
        EXPECT_EQ(status, 1) << problem;
        EXPECT_THAT(printed, testing::HasSubstr(problem));
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
    }
    // All cases share one folder, so this shows that none of them got as far as creating the
    // output.
    EXPECT_FALSE(exists(mFolder / "out"));
}

}  // namespace
}  // namespace harvelle
