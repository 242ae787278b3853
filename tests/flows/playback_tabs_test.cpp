/*
 * Checks that music and pictures stay together in the music and preview tabs, and that an export
 * uploads the scenes, timing and music that the player uses. Music loads while frames run, with
 * ConnectingWindow open, so the tests take that window as the sign of a load and its absence as
 * the sign that none was needed. The fixture answers the login and the upload with success, and a
 * test that needs a failure replaces the answer. Uploads are read back from the requests that the
 * test's service recorded.
 */
#include "editing_test.h"
#include "foundation/records/music_data.h"
#include "online/web/video_render_api.h"
#include "platform/audio/audio_source.h"
#include "platform/render/graphics.h"
#include "platform/ui/image.h"
#include "scenes/play_list.h"
#include "scenes/scenes_controller.h"

namespace harvelle {
namespace {

constexpr const char *LOGIN = "auth/logintemporary.php", *UPLOAD = "addjson.php";

class PlaybackTabsTest : public EditingTest {
protected:
    PlaybackTabsTest() {
        mService.Answer(LOGIN, {R"({"isSuccess":true,"result":"session"})"});
        mService.Answer(UPLOAD, {R"({"isSuccess":true,"result":7})"});
    }

    FullVideoRender& Player() { return Editor().GetFullVideoRender(); }
    void WaitFor(std::string_view path) {
        ASSERT_TRUE(Ui().RunUntil([&] { return Ui().Has(path); }));
    }
    void WaitForMusic() {
        ASSERT_TRUE(Ui().RunUntil([&] { return Editor().Music().IsPlaying(); }));
    }
    void WaitForRequests() {
        // Two frames let a request that is due start, so that the wait does not end before it has
        // begun.
        Ui().Frames(2);
        ASSERT_TRUE(Ui().RunUntil([] { return !VideoRenderApi::GetInstance().HasActiveTasks(); }));
    }

    /// How much of the soundtrack has been played.
    double SoundtrackTime() {
        // The soundtrack is a row of intervals cut from one clip, and before adds up the lengths
        // of those already passed. With intervals 0 to 10 and 30 to 50 and the clip at 32, the
        // result is 10 + 32 - 30 = 12. A clip time outside them all gives -1, which fails the
        // comparisons.
        double before = 0;
        for (const auto [from, to] : Player().SyncData().mMusicIntervals) {
            const double time = Editor().Music().Time();
            // Intervals may cover the same part of the clip, so those that ended before the
            // player's time are passed over. The small margin allows for rounding at an interval's
            // start.
            if (time >= from - 1e-3 && time <= to && before + to - from > Player().CurrentTime())
                return before + time - from;
            before += to - from;
        }
        return -1;
    }

    // Returns what was really sent, restored from the upload's json field. The main panel appears
    // when the upload is through, so the requests are read only after that. Without such a field
    // the result stays empty.
    ScenesSequence Export() {
        Ui().Tap("RenderButton");
        WaitFor("ButtonExport");
        Settle();
        Ui().Tap("ButtonExport");
        WaitFor("PanelMain");
        ScenesSequence uploaded;
        for (const auto& request : mService.Requests()) {
            for (const FormField& field : request.form.fields) {
                if (field.name == "json") uploaded.RestoreFromString(field.value);
            }
        }
        return uploaded;
    }
};

INSTANTIATE_TEST_SUITE_P(, PlaybackTabsTest, BOTH_SCREENS, ScreenName);

TEST_P(PlaybackTabsTest, ChoosesMusicAndKeepsItLevelWithThePictures) {
    // Twelve scenes make the video long enough for the music to need more than one interval, which
    // is asserted below.
    StartWithScenes(std::vector<std::string>(12, WALK));
    Tap({"PreviewButton", "TabAddMusic"});
    EXPECT_EQ(TextOf("MusicItem/Name#0"), "None (Silent)");
    EXPECT_TRUE(Player().IsPlaying());
    Ui().Tap("MusicItem#2");
    WaitForMusic();
    // The list starts with silence, so item 2 is the music at index 1.
    EXPECT_EQ(StoredVideo().mMusicId, MusicDataArray::GetInstance()->mMusics[1]->mUniqueId);
    EXPECT_FALSE(Ui().Has("ConnectingWindow"));

    // Over the first jump in the music.
    const auto intervals = Player().SyncData().mMusicIntervals;
    ASSERT_GT(intervals.size(), 1);
    // The first interval's length is the time in the video at which the music jumps.
    const double jump = intervals[0].mTimeTo - intervals[0].mTimeFrom;
    const Rect travel = Ui().Find("VideoPlayer/Slider/Travel").rect;
    // Presses the slider one second before the jump. With a jump at 20 and a total of 60 seconds,
    // that is 19/60 of the way.
    Ui().Press(glm::mix(travel.min, travel.max, static_cast<float>((jump - 1) / Player().TotalDuration())));
    Ui().Release();
    EXPECT_NEAR(Player().CurrentTime(), jump - 1, 0.1);
    for (int i = 0; i < 4; ++i) Settle();
    EXPECT_NEAR(SoundtrackTime(), Player().CurrentTime(), 0.2);

    Tap("MusicItem#0");
    EXPECT_EQ(StoredVideo().mMusicId, -1);
    EXPECT_EQ(Editor().Music().Clip(), nullptr);
    Tap("BackButton");
    EXPECT_FALSE(Editor().GetSceneController().IsPlaying());
}

TEST_P(PlaybackTabsTest, TheSlidersVeryEndLeadsBackToTheStart) {
    StartWithScenes({TITLE, CAFE, WALK}, /*musicId=*/0);
    Ui().Tap("PreviewButton");
    WaitForMusic();
    const Rect slider = Ui().Find("VideoPlayer/Slider").rect;
    // Ends beyond the slider's right edge, so that the drag is sure to reach the very end.
    Ui().Drag(slider.Centre(), slider.max + Vec2(5, 0));
    Settle();
    EXPECT_TRUE(Player().IsPlaying());
    // Small but not zero: playback has begun again at the start and is running.
    EXPECT_THAT(Player().CurrentTime(), testing::AllOf(testing::Gt(0.1), testing::Lt(1)));
    EXPECT_NEAR(SoundtrackTime(), Player().CurrentTime(), 0.2);
}

TEST_P(PlaybackTabsTest, StoppingGivesUpAMusicThatIsLoading) {
    StartWithScenes({CAFE}, /*musicId=*/0);
    for (const EditorTab tab : {EditorTab::AddMusic, EditorTab::PreviewVideo}) {
        Editor().EditVideo(User().mVideos[0], tab);
        EXPECT_TRUE(Ui().Has("ConnectingWindow"));
        Editor().BackToMyVideos(HomeTab::MyVideos);
        EXPECT_FALSE(Ui().Has("ConnectingWindow"));
        // Gives the abandoned load time to finish. Its music must not be taken up or start the
        // player once the editor has been left.
        WaitForRequests();
        EXPECT_EQ(Editor().Music().Clip(), nullptr);
        EXPECT_FALSE(Player().IsPlaying());
    }

    Editor().EditVideo(User().mVideos[0], EditorTab::AddMusic);
    // Unlike leaving the editor, a turn must not give up the load.
    Turn();
    WaitForMusic();
    EXPECT_FALSE(Ui().Has("ConnectingWindow"));
}

TEST_P(PlaybackTabsTest, LoadsAMusicOnceForBothTabs) {
    StartWithScenes({CAFE, TITLE}, /*musicId=*/0);
    Ui().Tap("PreviewButton");
    WaitForMusic();
    for (const char* tab : {"TabAddMusic", "TabPreview", "TabAddMusic"}) {
        Ui().Tap(tab);
        // No dialog means that the tab uses the music that is already loaded.
        EXPECT_FALSE(Ui().Has("ConnectingWindow")) << tab;
        EXPECT_TRUE(Editor().Music().IsPlaying()) << tab;
    }

    Ui().Tap("MusicItem#2");
    EXPECT_TRUE(Ui().Has("ConnectingWindow"));
    WaitForMusic();
    EXPECT_EQ(StoredVideo().mMusicId, MusicDataArray::GetInstance()->mMusics[1]->mUniqueId);

    // Away from the editor it is let go.
    Editor().BackToMyVideos(HomeTab::MyVideos);
    Editor().EditVideo(User().mVideos[0], EditorTab::PreviewVideo);
    EXPECT_TRUE(Ui().Has("ConnectingWindow"));
}

TEST_P(PlaybackTabsTest, NothingIsExportedAfterAFailedMusicLoad) {
    StartWithScenes({CAFE});
    Tap({"PreviewButton", "BackButton"});
    User().mVideos[0]->mMusicId = 0;
    // Makes the load fail by naming a file that the service does not have.
    MusicDataArray::GetInstance()->GetMusicById(0)->mFilename = "missing";
    Ui().Tap("PreviewButton");
    WaitFor("InfoText");
    EXPECT_THAT(TextOf("InfoText"), testing::HasSubstr("Failed. "));
    Settle();
    Tap({"ConfirmButtons/Close", "RenderButton"});
    // After the failure the export button must open neither the export window nor another load.
    EXPECT_FALSE(Ui().Has("ConnectingWindow"));
    EXPECT_FALSE(Ui().Has("ButtonExport"));
}

TEST_P(PlaybackTabsTest, ExportsWhatItPlays) {
    StartWithScenes({LOST, TITLE, CAFE}, /*musicId=*/1);
    Ui().Tap("PreviewButton");
    WaitForMusic();
    // Taken before the export, which stops the playback.
    const SceneMusicSync::VideoSyncData timing = Player().SyncData();
    const ScenesSequence uploaded = Export();
    // The first scene is unavailable and is left out of the upload. The player's timing still has
    // an entry for it, so uploaded scene 1 is compared with duration 2.
    ASSERT_EQ(uploaded.SceneParams.size(), 2);
    EXPECT_EQ(uploaded.SceneParams[1].SceneName, CAFE);
    EXPECT_DOUBLE_EQ(uploaded.SceneParams[1].Duration, timing.mSceneDuration[2]);
    EXPECT_EQ(uploaded.MusicId, 1);
    EXPECT_EQ(uploaded.MusicSegments, timing.mMusicIntervals);
    EXPECT_EQ(Stored()->mSessionId, "session");
    EXPECT_FALSE(Editor().Music().IsPlaying());
}

TEST_P(PlaybackTabsTest, AnUnknownMusicIsSilence) {
    StartWithScenes({CAFE}, /*musicId=*/777);
    Tap({"PreviewButton", "TabAddMusic"});
    // An id that is not in the list counts as silence: the first item is selected, the pictures
    // play, and the export carries -1.
    EXPECT_TRUE(Ui().Find("MusicItem#0").on.value());
    EXPECT_TRUE(Player().IsPlaying());
    Tap("TabPreview");
    EXPECT_EQ(Export().MusicId, -1);
}

TEST_P(PlaybackTabsTest, AVideoOfUnavailableScenesPlaysAndExportsNothing) {
    StartWithScenes({LOST}, /*musicId=*/0);
    Tap({"PreviewButton", "RenderButton", "TabAddMusic"});
    EXPECT_FALSE(Player().IsPlaying());
    // With no scene to show, the music is not loaded either, although the video names one.
    EXPECT_EQ(Editor().Music().Clip(), nullptr);
}

TEST_P(PlaybackTabsTest, HoldsTheThumbnailWhileTheExportsDialogsAreOpen) {
    StartWithScenes({CAFE, TITLE});
    Tap("PreviewButton");
    const double screenshotTime = Defaults(CAFE)->mScreenshotTime;
    // The export first asks for a session, and the failure keeps its dialog open while the
    // player's time is checked.
    mService.Answer(LOGIN, {"", 500});
    Ui().Tap("RenderButton");
    WaitFor("InfoText");
    Settle();
    // The cafe is the first scene, so its screenshot time is also the time in the whole video.
    EXPECT_DOUBLE_EQ(Player().CurrentTime(), screenshotTime);
    Tap("ConfirmButtons/Close");
    // Once the dialog is closed the video plays from its start again, and not on from the
    // screenshot's time.
    EXPECT_THAT(Player().CurrentTime(), testing::AllOf(testing::Gt(0.1), testing::Lt(1)));

    // With a session, no request gives the picture time to be drawn.
    User().mSessionId = "session";
    Tap("RenderButton");
    EXPECT_DOUBLE_EQ(Player().CurrentTime(), screenshotTime);
    auto& graphics = Services::Get<Graphics>();
    // The pictures must be equal pixel by pixel. A thumbnail taken before the player had drawn the
    // screenshot's time would show an earlier frame.
    EXPECT_TRUE(graphics.ReadBack(*Ui().Object("Screenshot").Require<TextureImage>().GetTexture()) ==
                graphics.ReadBack(*Player().GetRenderTexture()));
    // The turn closes the export window, which must also release the held picture and let the
    // video start over.
    Turn();
    EXPECT_FALSE(Ui().Has("ButtonExport"));
    EXPECT_LT(Player().CurrentTime(), 1);
}

}  // namespace
}  // namespace harvelle
