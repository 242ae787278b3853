/*
 * Checks how SceneRender shares the scenes on the stage between stills, each drawn once into its
 * own texture, and playbacks, which run on one screen and report their start and finish. Tests
 * queue renders, run a number of frames and look at which textures are drawn and which callbacks
 * came. The exact frame counts matter, since they show whether one render delays another.
 */
#include "playback_fixture.h"
#include "scenes/projector.h"

namespace harvelle {
namespace {

class SceneRenderTest : public PlaybackFixture {
protected:
    static constexpr Vec2i SIZE{480, 270};

    std::shared_ptr<RenderTexture> AddStill(const std::shared_ptr<VideoData::Scene>& scene) {
        auto texture = std::make_shared<RenderTexture>(SIZE);
        // A still has no duration. Its picture is taken at the scene's screenshot time, as the
        // tests confirm.
        mSceneRender.AddRender(scene, 0, texture, /*showAlways=*/false, /*loop=*/false);
        return texture;
    }

    void AddPlayback(const std::shared_ptr<VideoData::Scene>& scene, double duration) {
        mSceneRender.AddRender(
            scene, duration, mScreen, /*showAlways=*/true, /*loop=*/false, [this] { mCalls += "start "; },
            [this] { mCalls += "finish "; });
    }

    Bitmap PictureOf(const VideoData::Scene& scene, double time) {
        return Projector({.SceneParams = {mBuilder.CustomSceneToSequenceItem(scene, 0)}}, SIZE).PictureAt(time);
    }

    std::shared_ptr<RenderTexture> mScreen = std::make_shared<RenderTexture>(SIZE);
    std::string mCalls;
};

TEST_F(SceneRenderTest, StillsOfOneSceneTakeTurnsAndOtherScenesRunBeside) {
    const auto first = AddScene(CAFE), second = AddScene(CAFE), other = AddScene(WALK);
    first->mItems[0].mText = "The first caption";
    second->mSwapAvatars = true;
    // Queues a still and drops its texture at once. It must be passed over, or the stills after it
    // would be late.
    AddStill(first).reset();
    const auto a = AddStill(first), b = AddStill(second), c = AddStill(other);
    // Queued stills do not count as unfinished before a frame has run.
    EXPECT_TRUE(mSceneRender.AllRendersFinished());

    Step(2);
    // The stills of different scenes are done together, while the second one of the same scene has
    // to wait for the first.
    EXPECT_TRUE(a->IsDrawn() && c->IsDrawn()) << "the dropped texture has taken a turn";
    EXPECT_FALSE(b->IsDrawn());
    Step(2);
    EXPECT_FALSE(mSceneRender.AllRendersFinished());
    Step();
    EXPECT_TRUE(mSceneRender.AllRendersFinished());
    EXPECT_FALSE(IsOn(CAFE) || IsOn(WALK));
    // The renderer has let go of the texture, so the test holds the last reference.
    EXPECT_EQ(b.use_count(), 1);

    EXPECT_TRUE(Shows(*a, PictureOf(*first, SCREENSHOT_TIME)));
    EXPECT_TRUE(Shows(*b, PictureOf(*second, SCREENSHOT_TIME)));
    EXPECT_TRUE(Shows(*c, PictureOf(*other, SCREENSHOT_TIME)));
    // Shows that the comparison can tell the two apart, so the matches above mean something.
    EXPECT_FALSE(Shows(*a, PictureOf(*second, SCREENSHOT_TIME)));
}

TEST_F(SceneRenderTest, StillsNeitherShiftNorTakeOverAPlayback) {
    const auto scene = AddScene(CAFE);
    const auto before = AddStill(scene);
    AddPlayback(scene, 3 * FRAME);
    const auto after = AddStill(scene);
    Step(3);
    // The earlier still takes two frames and the playback starts on the third, at time 0 and not
    // somewhere later in the scene.
    EXPECT_TRUE(Shows(*mScreen, PictureOf(*scene, 0)));
    EXPECT_TRUE(mSceneRender.AllRendersFinished());

    const auto meanwhile = AddStill(AddScene(WALK));
    // Frames four to six bring the playback to its full length of three steps, and that last frame
    // still belongs to it. The finish and the waiting still come with the seventh.
    Step(3);
    EXPECT_EQ(mCalls, "start ");
    EXPECT_TRUE(meanwhile->IsDrawn());
    EXPECT_FALSE(after->IsDrawn());
    Step();
    EXPECT_EQ(mCalls, "start finish ");
    EXPECT_TRUE(after->IsDrawn());
}

TEST_F(SceneRenderTest, ARemovedPlaybackNeitherStartsNorGoesOn) {
    const auto scene = AddScene(CAFE);
    AddPlayback(scene, FRAME);
    const auto still = AddStill(scene);
    // Removes the waiting playback but leaves the still of the same scene in the queue.
    mSceneRender.RemoveRender(*scene);
    Step(4);
    EXPECT_EQ(mCalls, "");
    EXPECT_TRUE(still->IsDrawn());

    AddPlayback(scene, FRAME);
    Step(2);
    mSceneRender.RemoveRender(*scene);
    // The scene goes off within the removal itself, without waiting for a frame, and the finish
    // callback is not called.
    EXPECT_FALSE(mPlayer.IsPlaying() || IsOn(CAFE));
    Step(4);
    EXPECT_EQ(mCalls, "start ");
}

TEST_F(SceneRenderTest, RemovingOnePlaybackLeavesAnotherAlone) {
    const auto replaced = AddScene(TITLE), running = AddScene(CAFE), queued = AddScene(CAFE);
    AddPlayback(replaced, 9);
    Step();
    AddPlayback(running, 2 * FRAME);
    AddPlayback(queued, 9);
    Step();
    // This playback has already given way to the running one, so removing it must not stop its
    // successor. Neither must removing the one that waits for the same scene.
    mSceneRender.RemoveRender(*replaced);
    mSceneRender.RemoveRender(*queued);
    Step(5);
    // The two starts belong to the first two playbacks and the finish to the second. The replaced
    // one gets no finish.
    EXPECT_EQ(mCalls, "start start finish ");
}

}  // namespace
}  // namespace harvelle
