/*
 * Checks animation by sampling it at chosen times: clips read from script text, the two-bone
 * reach, and an Animator that runs alone or under a Timeline. TimelineTest steps a real stage by
 * quarter seconds; the other tests are plain calculations.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/animation/clip_reader.h"
#include "platform/animation/timeline.h"
#include "platform/animation/two_bone.h"
#include "platform/scene/stage.h"

namespace harvelle {
namespace {

// Channel 0 blends and channel 1 switches. The words of mood count from 0, so glad reads as 1.
const Vocabulary WORDS{{{}, {.discrete = true}}, {{"x", 0}, {"mood", 1, 1, {"calm", "glad"}}}, {}};

/// Both channels of the last clip of a script.
Vec2 Sample(std::string_view script, double time) {
    ClipLibrary library;
    const auto blocks = ReadScript(script, "test");
    for (const Block& block : blocks) ReadClip(block, WORDS, library);
    Pose pose(WORDS.channels);
    // The second word of a heading is the clip's name. Clips are read in script order, so the last
    // can play earlier ones.
    library.at(blocks.back().heading[1].name)->Apply(pose, time);
    return pose.Pair(0);
}

// Cues apply in order of time, not of writing: x is set to 10 at 1, then half of the +=4 makes 12
// at 2.5. A cue at 1 "for 1 every 3" returns at 4, so 3.5 shows nothing and 4.5 shows it. In the
// first case mood has switched while x is a quarter of the way from 2 to 10.
TEST(ClipTest, CuesLayerLoopAndLetGo) {
    struct Case {
        std::string script;
        double time;
        Vec2 expected;
    };
    // A new pass starts from where the last one ended: at 2.5, x is halfway from 4 to 10, which is
    // 7.
    const std::string hop = "clip hop loop=2\n at 0 in 1 linear x=10\n at 1 in 1 linear x=4\n";
    const std::vector<Case> cases{
        {"clip a\n x=2\n at 1 in 2 linear x=10 mood=glad", 1.5, {4, 1}},
        {"clip a\n at 2 in 1 linear x+=4\n at 1 in 0 x=10", 2.5, {12, 0}},
        {"clip a\n at 1 in 0.2 for 1 every 3 x=10 mood=glad", 3.5, {0, 0}},
        {"clip a\n at 1 in 0.2 for 1 every 3 x=10 mood=glad", 4.5, {10, 1}},
        {"clip a\n sway x=3 period 4\n at 0.2 in 0.1 x=10", 1, {13, 0}},
        {"clip a\n drift x=-4 wrap 10", 3, {-2, 0}},
        {hop, 0.5, {5, 0}},
        {hop, 2.5, {7, 0}},
        {hop + "clip a\n at 1 in 0 play hop speed 2 amount 0.5", 1.5, {5, 0}},
    };
    for (const auto& [script, time, expected] : cases)
        EXPECT_LT(glm::distance(Sample(script, time), expected), 1e-4f) << script;
}

TEST(TwoBoneTest, ReachesWhatItCanAndPointsAtTheRest) {
    const Vec2 upper{-40, -180}, lower{-8, -210};
    for (const float bend : {1.f, -1.f}) {
        for (const Vec2 goal : {Vec2(200, -100), Vec2(-90, 250), Vec2(900, 0)}) {
            const auto [first, second] = ReachWithTwoBones(upper, lower, goal, bend);
            const Vec2 elbow = Rotated(upper, first), end = elbow + Rotated(lower, first + second);
            // The bones are about 184.4 and 210.2 long, just over 394.5 together, so the goal at
            // 900 gets a straight arm pointing at it.
            EXPECT_LT(glm::distance(end, glm::normalize(goal) * std::min(glm::length(goal), 394.5f)), 0.5f);
            // The sign of the cross product tells the elbow's side. It is near zero for a straight
            // arm, hence the slack.
            EXPECT_GE((elbow.x * end.y - elbow.y * end.x) * bend, -1);
        }
    }
}

class TimelineTest : public testing::Test {
protected:
    static Animator::States Slide() {
        return std::make_shared<std::vector<AnimatorState>>(std::vector<AnimatorState>{
            {.name = "in",
             .duration = 1,
             .next = "rest",
             .show =
                 [](Node& node, float t) {
                     node.SetPosition({t * 10, 0});
                 }},
            {.name = "rest", .tag = "idle"},
            {.name = "away",
             .show =
                 [](Node& node, float) {
                     node.SetPosition({-1, 0});
                 }},
        });
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) mStage.RunFrame(0.25);
    }

    Clock mClock;
    Stage mStage{mClock};
    Node& mScene = mStage.Root().AddChild("Scene");
    Node& mSlot = mScene.AddChild("Slot");
    Animator& mAnimator = mSlot.Add<Animator>(Slide());
};

TEST_F(TimelineTest, AnAnimatorFollowsItsStatesAndTriggers) {
    Run(5);
    // After 1.25 seconds "in" is over, and "rest" has no show function, so x stays at 10.
    EXPECT_TRUE(mAnimator.HasTag("idle"));
    EXPECT_EQ(mSlot.Position().x, 10);
    mAnimator.SetTrigger("away");
    mAnimator.SetTrigger("in");
    mAnimator.ResetTrigger("in");
    Run(1);
    EXPECT_EQ(mSlot.Position().x, -1);
}

TEST_F(TimelineTest, ASeekShowsWhatPlaybackShowsAndOnlyTheEndRaisesTheStop) {
    auto& timeline = mScene.Add<Timeline>(3.0, Timeline::Ending::Stop);
    timeline.AddEntrance(mSlot, 1);
    int stops = 0;
    timeline.Stopped.Add(mScene, [&](Timeline&) { ++stops; });
    Run(7);
    // The first frame shows time 0, so seven frames make 1.5 seconds, half a second into the
    // entrance.
    EXPECT_EQ(timeline.Time(), 1.5);
    EXPECT_NEAR(mSlot.Position().x, 5, 1e-3);
    timeline.SetTime(0.5);
    EXPECT_FALSE(mSlot.IsActive());
    timeline.SetTime(2.5);
    timeline.SetTime(1.5);
    timeline.Pause();
    Run(3);
    EXPECT_NEAR(mSlot.Position().x, 5, 1e-3);

    mScene.SetActive(false);
    mScene.SetActive(true);
    // Switching the scene off and on rewinds the timeline without raising Stopped.
    EXPECT_EQ(timeline.Time(), 0);
    EXPECT_EQ(stops, 0);
    Run(20);
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace harvelle
