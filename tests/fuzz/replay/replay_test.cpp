/*
 * Runs the stored cases of each fuzz target as ordinary tests, without the fuzzer. No case may
 * throw, and those named as seeds must also be accepted.
 */
#include <gtest/gtest.h>

#include "fuzz/targets/fuzz_target.h"
#include "platform/system/files.h"

namespace harvelle {

// Found through the namespace of its argument. The text becomes the test's name, so kind names
// must keep to letters, digits and underscores.
void PrintTo(const FuzzTargetKind& kind, std::ostream* out) {
    *out << kind.name;
}

namespace {

using ReplayTest = testing::TestWithParam<FuzzTargetKind>;
INSTANTIATE_TEST_SUITE_P(, ReplayTest, testing::ValuesIn(FuzzTargetKinds().begin(), FuzzTargetKinds().end()),
                         testing::PrintToStringParamName());

TEST_P(ReplayTest, SurvivesItsCasesAndAcceptsItsSeeds) {
    const auto target = GetParam().make();
    int seeds = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_CASES) / GetParam().cases)) {
        SCOPED_TRACE(file.path());
        bool accepted = false;
        EXPECT_NO_THROW(accepted = target->Run(ReadFile(file).value()));
        // A seed that a change of format has left behind would leave the fuzzer outside the reader.
        if (file.path().filename().string().starts_with("seed-")) {
            EXPECT_TRUE(accepted);
            ++seeds;
        }
    }
    // Without this, a folder that has lost its seeds would pass.
    EXPECT_GT(seeds, 0);
}

}  // namespace
}  // namespace harvelle
