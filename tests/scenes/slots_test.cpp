/*
 * Checks when the texts and icons of a scene appear, when their animations have settled and
 * whether anything is left over from earlier use. Two of the tests compare whole pictures from a
 * Projector, where a scene without values serves as the reference. The other one seeks the
 * player's timeline and inspects the label node directly. The expected times come from the scene's
 * row, so they follow changes to it.
 */
#include "foundation/records/scene_list.h"
#include "platform/animation/timeline.h"
#include "playback_fixture.h"
#include "scenes/projector.h"
#include "scenes/text_animated_scale.h"
#include "scenes/text_animations_list.h"

namespace harvelle {
namespace {

class SlotsTest : public PlaybackFixture {
protected:
    static constexpr Vec2i SIZE{320, 180};

    const SceneDescription& mRow = *SceneList::GetSceneByName(CAFE);
};

TEST_F(SlotsTest, ASlotShowsOnlyItsValueAndOnlyFromItsStartTime) {
    // Builds a new Projector for each picture, so no picture can depend on the one before.
    const auto pictureAt = [](std::vector<SceneCustomItemInstance> values, double time) {
        return Projector({.SceneParams = {{CAFE, 20, std::move(values)}}}, SIZE).PictureAt(time);
    };
    const SceneCustomItemInstance text{false, "Hello"}, icon{true, "Cat"};
    // Empty values hold the places before the tested one: {{}, {}, text} fills the third slot
    // alone. That slot is tried with a text and with an icon, as each has a start time of its own.
    const std::pair<std::vector<SceneCustomItemInstance>, double> cases[] = {
        {{text}, mRow.m_CustomItems[0].m_TextStartTime},
        {{{}, text}, mRow.m_CustomItems[1].m_TextStartTime},
        {{{}, {}, text}, mRow.m_CustomItems[2].m_TextStartTime},
        {{{}, {}, icon}, mRow.m_CustomItems[2].m_IconStartTime},
    };
    for (const auto& [values, start] : cases) {
        EXPECT_TRUE(pictureAt(values, start - 0.01) == pictureAt({}, start - 0.01)) << start;
        EXPECT_FALSE(pictureAt(values, start + 0.5) == pictureAt({}, start + 0.5)) << start;
    }
    EXPECT_TRUE(pictureAt({{}, {true, "cat"}}, 6) == pictureAt({}, 6)) << "an unknown icon shows nothing";
}

TEST_F(SlotsTest, EachAnimationEndsInTimeAndStaysUntilItIsRead) {
    const SceneCustomItem& slot = mRow.m_CustomItems[0];
    const Node& label = mPlayer.FindSceneObject(CAFE)->Require(slot.m_TextPath + "/RichTextItem");
    // Complete means visible, at its resting place, fully opaque and with no character still
    // growing. Seeking works in either direction, so the order of the calls below is free.
    const auto isCompleteAt = [&](double time) {
        mPlayer.GetTimeline()->SetTime(time);
        return label.IsActive() && label.Position() == Vec2(0) && label.Opacity() == 1 &&
               !label.Get<TextAnimatedScale>()->IsCurving();
    };
    for (const auto& animation : TextAnimationsList::s_TextAnimationsList) {
        // A very short text and one of the greatest length that the slot allows, since an effect
        // that runs character by character takes longer on a long text.
        for (const std::string& text :
             {std::string("Hi"), std::string(static_cast<size_t>(slot.m_CharacterLimit), 'i')}) {
            SCOPED_TRACE(std::string(animation.m_Name) + " " + text);
            mPlayer.PrepareScene({CAFE, 0, {{false, text, std::string(animation.m_Name)}}}, true);
            EXPECT_FALSE(isCompleteAt(slot.m_TextStartTime + 0.25));
            EXPECT_TRUE(isCompleteAt(slot.m_TextStartTime + 1.5));
            // The text has to stand still until it can have been read, and at least until the
            // row's m_TimeFrom. Long after that, at 60, the animations of type Animator have left,
            // while the others remain.
            EXPECT_TRUE(isCompleteAt(std::max(slot.ReadBy(false, text), mRow.m_TimeFrom)));
            EXPECT_EQ(isCompleteAt(60), animation.m_AnimationType != TextAnimationsList::EAnimationType::Animator);
        }
    }
}

TEST_F(SlotsTest, AUseLooksTheSameWhateverWasShownBefore) {
    constexpr double LENGTH = 32;
    ScenesSequence playList;
    for (const auto& animation : TextAnimationsList::s_TextAnimationsList) {
        // Alternates the second slot between icon and text, so that each use has to clear away the
        // other kind left by the item before.
        const bool icon = playList.SceneParams.size() % 2 == 0;
        playList.SceneParams.push_back(
            {CAFE, LENGTH, {{false, "A caption", std::string(animation.m_Name)}, {icon, icon ? "Cat" : "Words"}}});
    }
    Projector used(playList, SIZE);
    for (double start = 0; const SceneSequenceItem& item : playList.SceneParams) {
        // Forwards past the exit, and back again.
        for (const double time : {0.5, 30.0, 2.25}) {
            // Item n starts at n * 32 in the shared play list, so time 2.25 of the second item is
            // 34.25 there. A new Projector that plays this item alone shows what is expected.
            EXPECT_TRUE(used.PictureAt(start + time) == Projector({.SceneParams = {item}}, SIZE).PictureAt(time))
                << item.SceneItems[0].Animation << " at " << time;
        }
        start += LENGTH;
    }
}

}  // namespace
}  // namespace harvelle
