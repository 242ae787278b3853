/*
 * Compares the full video player, frame by frame, with pictures that a Projector makes from the
 * same scenes. The constructor puts three scenes into the video and also into a play list, from
 * which the reference film is built. Tests start the player with Play, advance it with Step and
 * compare its texture with the film at a given second. The film stays as first built, even when a
 * test changes the video afterwards.
 */
#include "playback_fixture.h"
#include "scenes/projector.h"

namespace harvelle {
namespace {

class FullVideoRenderTest : public PlaybackFixture {
protected:
    // The sum of the three scenes: 4 + 5 + 8 seconds.
    static constexpr double LENGTH = 17;

    FullVideoRenderTest() {
        for (const char* name : {TITLE, CAFE, WALK}) {
            const auto scene = AddScene(name);
            scene->mItems[0] = {.mText = "{name1}", .mAnimation = "text-anim5"};
            mPlayList.SceneParams.push_back(mBuilder.CustomSceneToSequenceItem(*scene, 0));
        }
        mFilm.emplace(mPlayList, FullVideoRender::SIZE);
    }

    /// Whether the player shows what the exported film does at that moment.
    testing::AssertionResult IsAt(double seconds) {
        return Shows(*mFullVideo.GetRenderTexture(), mFilm->PictureAt(seconds)) << " at " << seconds << " s";
    }

    void Play(bool pauseOnFinish) {
        // Seeking to 0 from the finish callback is what makes the video loop. It also tests that
        // such a seek does not revive a player that has stopped.
        mFullVideo.Play([this] { ++mFinished, mFullVideo.SetTime(0); }, pauseOnFinish);
    }

    ScenesSequence mPlayList;
    std::optional<Projector> mFilm;
    int mFinished = 0;
};

TEST_F(FullVideoRenderTest, LoopsWithoutABlankOrStaleFrameAndKeepsTime) {
    Play(/*pauseOnFinish=*/true);
    ASSERT_EQ(mFullVideo.TotalDuration(), LENGTH);
    double time = 0;
    double start = 0;
    for (size_t index = 0; const double end : {4.0, 9.0, LENGTH}) {
        // The frame in which a scene's time runs out is still that scene's.
        Projector scene({.SceneParams = {mPlayList.SceneParams[index++]}}, FullVideoRender::SIZE);
        // The first scene ends at 4 s, but its last frame is at 4.125, as 3.75 is still below 4.
        // The film would already show the next scene there, so each scene is compared with a
        // projector of its own. The next scene starts counting at 4, so its first frame, at 4.5,
        // shows its time 0.5.
        for (; time - FRAME < end; time += FRAME) {
            Step();
            ASSERT_TRUE(Shows(*mFullVideo.GetRenderTexture(), scene.PictureAt(time - start))) << time;
            EXPECT_NEAR(mFullVideo.CurrentTime(), time, FRAME);
        }
        start = end;
    }
    Step();
    EXPECT_EQ(mFinished, 1);
    EXPECT_TRUE(IsAt(0));
}

TEST_F(FullVideoRenderTest, APauseOutlastsSeeks) {
    Play(/*pauseOnFinish=*/true);
    Step(3);
    mFullVideo.Pause();
    Step(2);
    // The first frame shows time 0, so three frames end at twice FRAME.
    EXPECT_TRUE(IsAt(2 * FRAME));

    // Goes to another scene, back within that scene, ahead to the last one and back to the first.
    // The extra frames after each seek prove that time stands still.
    for (const double time : {7.0, 5.0, 15.5, 1.0}) {
        mFullVideo.SetTime(time);
        Step();
        EXPECT_TRUE(IsAt(time));
        Step(2);
        EXPECT_TRUE(IsAt(time));
        EXPECT_EQ(mFullVideo.CurrentTime(), time);
    }
    mFullVideo.Resume();
    Step();
    EXPECT_TRUE(IsAt(1 + FRAME));
}

TEST_F(FullVideoRenderTest, OnceStoppedItStaysSo) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"while queued", [&] { mFullVideo.Stop(); }},
        {"while playing", [&] { Step(), mFullVideo.Stop(); }},
        {"by a seek past the end", [&] { Step(), mFullVideo.SetTime(LENGTH + 1); }},
        {"by its end", [&] { Step(), mFullVideo.SetTime(LENGTH), Step(2), --mFinished; }},
    };
    for (const auto& [way, stop] : ways) {
        Play(/*pauseOnFinish=*/false);
        stop();
        mFullVideo.SetTime(1);
        Step(15);
        EXPECT_FALSE(mFullVideo.IsPlaying() || mPlayer.IsPlaying() || IsOn(TITLE) || IsOn(WALK)) << way;
        EXPECT_EQ(mFinished, 0) << way;
    }
}

TEST_F(FullVideoRenderTest, UnavailableScenesAreLeftOut) {
    mVideo->mScenes[1]->mSceneId = 999;
    AddScene("No such row");
    AddScene("Mini-scene-Title2");  // its object is not on this stage
    Play(/*pauseOnFinish=*/true);
    EXPECT_EQ(mFullVideo.TotalDuration(), 12);
    Step();
    // Without the 5 s scene, second 5 is 1 s into the last scene. The film still has all three, so
    // the same picture is at 4 + 5 + 1 = 10.
    mFullVideo.SetTime(5);
    Step();
    EXPECT_TRUE(IsAt(10));

    // With nothing left to play, the video finishes within Play itself, before any frame runs.
    std::erase_if(mVideo->mScenes, [&](const auto& scene) { return mBuilder.IsAvailable(*scene); });
    Play(/*pauseOnFinish=*/true);
    EXPECT_EQ(mFinished, 1);
    EXPECT_FALSE(IsOn(WALK));
}

}  // namespace
}  // namespace harvelle
