/*
 * Lets a random user loose on the app in stretches of up to 150 actions. After each stretch the
 * user must find the way home, the stored videos and avatars must match those in memory, and the
 * log must show no exception lost in a web callback. One seed sets up the app, the service and the
 * user, and the heading of the trail gives the settings that repeat the run. A failed check or an
 * exception ends the run, and the trail of the last actions is then printed.
 */
#include "random_user.h"

#include <fmt/core.h>

#include <cstdlib>

#include "flow_test.h"
#include "foundation/records/scene_data.h"
#include "foundation/ui/base_window.h"
#include "support/captured_log.h"

namespace harvelle {
namespace {

// Throws when the variable is set to something that does not begin with a number, an empty value
// included.
int FromEnvironment(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : usual;
}

/// The parameter is the seed, which also chooses the kind of user. docs/testing.md says how to run more.
class RandomUserTest : public FlowTest, public testing::WithParamInterface<int> {
protected:
    // With the usual seeds, 1 starts with a video and a cloud login, 2 with a video alone, 3 like
    // 1 but with the editor in admin mode, and 4 with a plain Start. The options have to be filled
    // in before either start.
    void StartAsTheSeedSays() {
        const int seed = GetParam();
        mOptions.engine = {
            .size = {135, 240}, .seed = seed, .start = std::chrono::sys_days(std::chrono::May / 1 / 2030)};
        mOptions.analytics = mFolder / "events";
        if (seed % 3 == 0) mOptions.editor = {mOptions.editor.site, /*adminMode=*/true, mFolder / "body.json"};
        if (seed % 4 == 0) return Start();

        StartWithVideo([seed](UserData& user) {
            VideoData& video = *user.mVideos.front();
            const auto& defaults = SceneDataArray::GetInstance()->mScenes;
            // The remainder keeps the index inside the catalogue: with 20 scenes, seed 3 takes
            // numbers 3, 1, 19 and 11.
            for (const int step : {1, 7, 13, 17}) {
                video.AddScene(std::make_shared<VideoData::Scene>(*defaults[seed * step % defaults.size()], video));
            }
            // One that the catalogue no longer has.
            if (seed % 5 == 0) video.mScenes[1]->mSceneId = 9999;
            if (seed % 2 == 0) return;
            user.mLoginType = UserData::LoginType::Normal;
            user.mSessionId = "s0";
            user.mUseCloud = true;
        });
    }

    /// On the home screen, or in the dialog for the first video, which is meant to have no way out.
    bool IsHome() {
        const auto reachable = [&](const char* path) {
            return Ui().Has(path) && RandomUser::IsReachable(Ui().Object(path));
        };
        if (Ui().Has("WorkingWindow")) return false;
        if (BaseWindow::WindowLevel() == 0) return reachable("TabSettings");
        // A dialog that still has a Cancel button can be left, so it does not count as home.
        return BaseWindow::WindowLevel() == 1 && !Ui().Has("ConfirmButtons/Cancel") &&
               reachable("Giver/Buttons/AddButton");
    }

    void ExpectTheWorkToBeStored() {
        if (!User().mAcceptedTOS) return;
        const auto stored = Stored();
        ASSERT_TRUE(stored) << "the stored record does not load";
        // Copies just the videos and avatars into a fresh record and pins its start time, so that
        // other differences between the two users do not matter.
        const auto workOf = [](const UserData& user) {
            return UserData{.mVideos = user.mVideos, .mAvatars = user.mAvatars, .mStartTimestamp = 0}.ToJson();
        };
        // Through its JSON, as what is typed may not be valid text.
        EXPECT_EQ(workOf(*stored), workOf(*UserData::LoadFromString(User().ToJson())));
    }

    /// The web client turns an exception of a callback into an error, which would hide it from the test.
    static void ExpectNoSwallowedException(const CapturedLog& log) {
        for (const std::string& line : log.Lines()) {
            // Error -3 is excused when the line ends in "(withheld)" or quotes the service's
            // garbage. Otherwise the answer was good, and the callback is to blame.
            const bool blamesAGoodAnswer = line.starts_with("WebRequest Error: -3") && !line.ends_with("(withheld)") &&
                                           line.find(FickleService::GARBAGE) == std::string::npos;
            EXPECT_FALSE(blamesAGoodAnswer) << line;
            EXPECT_THAT(line, testing::Not(testing::HasSubstr("could not be handled")));
        }
    }
};

TEST_P(RandomUserTest, BreaksNothing) {
    constexpr int STRETCH = 150;
    const int actions = FromEnvironment("HARVELLE_ACTIONS", 450);
    const auto seed = static_cast<std::uint32_t>(GetParam());
    ActionTrail trail(
        fmt::format("The last actions of HARVELLE_SEED={} HARVELLE_SEEDS=1 HARVELLE_ACTIONS={}:", seed, actions));
    FickleService service(mService, seed);
    // Takes a function and not a reference, so the driver is looked up anew after a restart below.
    RandomUser user(
        seed, [this]() -> Driver& { return Ui(); }, service, trail);

    int done = 0;
    try {
        StartAsTheSeedSays();
        // The usual 450 actions make three stretches, ending at 150, 300 and 450, of which the
        // second starts in the creator. A restart follows every fifth stretch, so it takes more
        // than 600 actions to see one.
        for (int stretch = 1; done < actions && !HasFailure(); ++stretch) {
            const CapturedLog log;
            // Left alone, it spends most of its time among the creator's many controls.
            if (stretch % 2 == 0) {
                for (const char* control : {"TabVideos", "EditButton"}) user.TapNamed(control);
            }
            for (; done < std::min(stretch * STRETCH, actions); ++done) user.Act();
            EXPECT_TRUE(user.BackOut([this] { return IsHome(); })) << "there is no way back to the home screen";
            ExpectTheWorkToBeStored();
            ExpectNoSwallowedException(log);
            if (stretch % 5 != 0) continue;
            trail.Note("restart");
            Start();
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Also reached after an exception, since the handler above does not return.
    service.Recover();
    if (HasFailure()) ActionTrail::Print();
    fmt::print("seed {}: {} actions on {} kinds of control\n", seed, done, user.Uses().size());
    if (FromEnvironment("HARVELLE_LIST_CONTROLS", 0) == 0) return;
    for (const auto& [control, uses] : user.Uses()) fmt::print("used {} {}\n", uses, control);
}

const int FIRST_SEED = FromEnvironment("HARVELLE_SEED", 1);
// Range leaves out its end, so a first seed of 1 and a count of 4 give 1, 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomUserTest,
                         testing::Range(FIRST_SEED, FIRST_SEED + FromEnvironment("HARVELLE_SEEDS", 4)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace harvelle
