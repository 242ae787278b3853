/*
 * Plays lists of scenes frame by frame and compares which scene is on with a string of one letter
 * per frame. Play sends the list through its JSON form, as the player takes it, and counts the
 * finish callbacks in mFinished. Watch then advances the frames and records what is seen.
 */
#include <gmock/gmock.h>

#include "platform/animation/timeline.h"
#include "playback_fixture.h"

namespace harvelle {
namespace {

class ScenesControllerTest : public PlaybackFixture {
protected:
    void Play(std::vector<SceneSequenceItem> items, bool loop = false) {
        mPlayer.PlayScenesFromString(ScenesSequence{.SceneParams = std::move(items), .Loop = loop}.ConvertToString(),
                                     [this] { ++mFinished; });
    }

    /// A letter for the scene that is on after each frame.
    std::string Watch(int frames) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // '2' stands for both scenes at once, so an overlap at a change of scene fails the
            // comparison.
            seen += IsOn(TITLE) ? (IsOn(CAFE) ? '2' : 'T') : (IsOn(CAFE) ? 'C' : '-');
        }
        return seen;
    }

    int mFinished = 0;
};

TEST_F(ScenesControllerTest, PlaysEachItemForItsTimeAndCallsBackOnce) {
    // An item is seen for one frame more than its duration: 2 * FRAME gives TTT and FRAME gives
    // CC. The unknown scene takes a single empty frame, whatever its duration.
    Play({{TITLE, 2 * FRAME}, {"No such scene", 9}, {CAFE, FRAME}});
    EXPECT_EQ(Watch(9), "TTT-CC---");
    EXPECT_EQ(mFinished, 1);
}

TEST_F(ScenesControllerTest, LoopsUntilStopped) {
    Play({{TITLE, FRAME}, {CAFE, FRAME}}, /*loop=*/true);
    EXPECT_EQ(Watch(7), "TTCCTTC");
    mPlayer.StopScenes();
    EXPECT_EQ(Watch(3), "---");
    EXPECT_EQ(mFinished, 0);
}

TEST_F(ScenesControllerTest, WithoutADurationAnItemLastsAsLongAsItsTextsTakeToRead) {
    const auto framesOf = [&](const std::string& caption) {
        Play({{CAFE, 0, {{false, caption}}}});
        return std::ranges::count(Watch(30), 'C');
    };
    EXPECT_EQ(framesOf(""), 15);
    EXPECT_GT(framesOf(std::string(80, 'a')), 15);
}

TEST_F(ScenesControllerTest, WhatIsNoPlayListLeavesItStopped) {
    // Nothing at all, JSON that breaks off, an array instead of an object, and a list without
    // items. Each must also end the scene that is already playing, without calling either
    // callback.
    for (const char* json : {"", "{\"SceneParams\":[{", "[]", R"({"SceneParams":[]})"}) {
        Play({{TITLE, 9}});
        Step();
        mPlayer.PlayScenesFromString(json, [this] { ++mFinished; });
        EXPECT_EQ(Watch(2), "--") << json;
    }
    EXPECT_EQ(mFinished, 0);
}

}  // namespace
}  // namespace harvelle
