/*
 * Runs the scale effect on a five-letter label and checks the size of each character after a
 * number of frames. The effect works on the label of the same node, and the sizes are read from
 * its character matrices as percentages.
 */
#include "scenes/text_animated_scale.h"

#include <gmock/gmock.h>

#include "platform/scene/stage.h"
#include "platform/system/drawing_services.h"

namespace harvelle {
namespace {

class ScaleEffect : public testing::Test {
protected:
    ScaleEffect() { mLabel.SetText("Hello"); }

    void ExpectSizes(const std::vector<float>& expected) {
        std::vector<float> sizes;
        for (int i = 0; i < mLabel.Block().CharacterCount(); ++i) {
            const auto [xAxis, yAxis, origin] = mEffect.ComputeCharMatrix({0, 0}, i);
            sizes.push_back(xAxis.x * 100);
        }
        EXPECT_THAT(sizes, testing::Pointwise(testing::FloatNear(0.01f), expected));
    }

    // The order matters: the stage needs the clock, the node needs the stage, and both components
    // are added to that node.
    DrawingServices mServices;
    Clock mClock;
    Stage mStage{mClock};
    Node& mNode = mStage.Root().AddChild("Text");
    WorldLabel& mLabel = mNode.Add<WorldLabel>(TextStyle{}, Vec2(900, 200));
    TextAnimatedScale& mEffect = mNode.Add<TextAnimatedScale>();
};

TEST_F(ScaleEffect, ACharacterStartsWhenTheOneBeforeReachesTheTrigger) {
    mEffect.m_scaleTrigger = 50;
    mEffect.Restart();
    for (int frame = 0; frame < 16; ++frame) mStage.RunFrame(0.1);
    // At 48 the first character is still below the trigger of 50, so the second waits. One frame
    // later it reaches 51 and the second starts.
    ExpectSizes({48, 0, 0, 0, 0});
    mStage.RunFrame(0.1);
    ExpectSizes({51, 1, 0, 0, 0});

    // A new text starts the effect again from zero.
    mLabel.SetText("Hi");
    mStage.RunFrame(0.1);
    ExpectSizes({0, 0});
    for (int frame = 0; frame < 51; ++frame) mStage.RunFrame(0.1);
    EXPECT_FALSE(mEffect.IsCurving());
}

TEST_F(ScaleEffect, WithoutSpeedItShowsAFixedShareOfTheText) {
    mEffect.m_scaleSpeed = 0;
    mEffect.m_scaleAnimation = 50;
    mStage.RunFrame(0.1);
    // Half of five characters is 2.5: two at full size, the third at half.
    ExpectSizes({100, 100, 50, 0, 0});
}

}  // namespace
}  // namespace harvelle
