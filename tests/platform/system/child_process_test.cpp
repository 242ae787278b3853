/*
 * Starts small system programs and checks their arguments, pipes, exit statuses and lifetimes.
 * Time limits of 60 s are upper bounds for slow machines, while the short ones must run out.
 */
#include "platform/system/child_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace harvelle {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcessTest, PassesArgumentsAsTheyAreAndReportsTheStatus) {
    // After sh -c, the argument behind the script becomes its $0.
    ChildProcess child({"sh", "-c", R"(echo "$0"; printf oops >&2; exit 3)", "$(id); 'a b'"},
                       {.output = true, .errorsToOutput = true});
    EXPECT_EQ(child.ReadLine(), "$(id); 'a b'");
    EXPECT_EQ(child.ReadLine(), "oops");
    EXPECT_EQ(child.ReadLine(), std::nullopt);
    EXPECT_EQ(child.Wait(), 3);
    EXPECT_THROW(ChildProcess({"/no/such/program"}), std::system_error);
}

TEST(ChildProcessTest, TalksThroughPipesAndOutlivesABrokenOne) {
    ChildProcess cat({"cat"}, {.input = true, .output = true});
    ASSERT_TRUE(cat.Write("half"));
    // No line end has come yet, so this times out, but the partial text must be kept for the next
    // read.
    EXPECT_EQ(cat.ReadLine(20ms), std::nullopt);
    EXPECT_EQ(cat.WaitFor(1ms), std::nullopt);
    ASSERT_TRUE(cat.Write(" and half\n"));
    EXPECT_EQ(cat.ReadLine(60s), "half and half");

    cat.Signal();
    EXPECT_EQ(cat.WaitFor(60s), 128 + SIGTERM);
    EXPECT_FALSE(cat.Write("nobody reads this"));
}

TEST(ChildProcessTest, EndsWithItsObjectAndWithItsParent) {
    const pid_t id = ChildProcess({"sleep", "600"}).Id();
    // A zombie would still answer signal 0, so the child must also have been reaped.
    EXPECT_NE(kill(id, 0), 0);

    std::unique_ptr<ChildProcess> orphan;
    // The thread that started the child has ended after join(), which must kill the child although
    // its object lives on.
    std::jthread([&] { orphan = std::make_unique<ChildProcess>(std::vector<std::string>{"sleep", "600"}); }).join();
    EXPECT_EQ(orphan->WaitFor(60s), 128 + SIGKILL);
}

}  // namespace
}  // namespace harvelle
