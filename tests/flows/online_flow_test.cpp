/*
 * Tests signing in, cloud saving and loading, the list of exports and the making of a film, mostly
 * against services whose answers and failures each test controls. Some tests give fixed answers
 * for single paths, while the cloud tests use one service object that keeps its state and can cut
 * the line before or after it handles a request. One app plays several devices by restarting on
 * another data folder. Answers come in while frames run, so the helpers wait for a window or for
 * the end of all requests before anything is checked.
 */
#include <fmt/core.h>

#include "flow_test.h"
#include "foundation/records/music_data.h"
#include "foundation/records/scene_data.h"
#include "foundation/ui/base_window.h"
#include "online/web/video_render_api.h"
#include "platform/net/fetch.h"
#include "platform/render/graphics.h"
#include "platform/system/browser.h"
#include "platform/system/child_process.h"
#include "platform/system/files.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "unreliable_service.h"

namespace harvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Line = UnreliableService::Line;

// What the first button does depends on the question. After CloudLoad it replaces the device's
// videos with the cloud's, after CloudSave it overwrites the cloud's copy, and when an account is
// deleted it confirms.
constexpr std::string_view FIRST_CHOICE = "ConfirmWindowButton#0", MERGE = "ConfirmWindowButton#1";
constexpr std::string_view RESULT = "ConnectingWindow/Content/Content/InfoText";

class OnlineFlowTest : public OrientedFlowTest {
protected:
    // Throws instead of asserting, because a fatal assertion only leaves the function it stands in
    // and cannot be used in helpers that return a value.
    void Await(std::string_view path) {
        if (!Ui().RunUntil([&] { return Ui().Has(path); }, std::chrono::seconds(60)))
            throw std::runtime_error(fmt::format("{} never came", path));
    }
    /// Until every request that is due has been answered.
    void AwaitAnswers() {
        // The frames give a request that is due the chance to start. Without them there might be
        // no active task yet, and the wait would end at once.
        Ui().Frames(2);
        Ui().RunUntil([] { return !VideoRenderApi::GetInstance().HasActiveTasks(); });
    }
    /// Reads the progress dialog's result line, and closes it.
    std::string Outcome() {
        Await(RESULT);
        Settle();
        const std::string line = TextOf(RESULT);
        Tap("ConnectingWindow/Content/Content/ConfirmButtons/Close");
        return line;
    }
    // The session is written straight into the record, so these tests need no sign-in request.
    void StartSignedIn() {
        StartWithVideo([](UserData& user) {
            user.mSessionId = "session";
            user.mUseCloud = true;
        });
    }
    // The result is pasted in as it is and must be valid JSON by itself: 1 gives
    // {"isSuccess":true,"result":1}, while a text would need its own quotes.
    void Answer(const std::string& path, std::string_view result) {
        mService.Answer(path, {fmt::format(R"({{"isSuccess":true,"result":{}}})", result)});
    }
    /// Opens the preview of a video of one scene, and from there the export window.
    void OpenExport(bool withMusic) {
        // The scene and the music are set before the editor opens, so that the preview starts with
        // them. Waiting for the answers lets the music arrive before the export button is tapped.
        VideoData& video = *User().mVideos.at(0);
        if (video.mScenes.empty())
            video.AddScene(std::make_shared<VideoData::Scene>(*SceneDataArray::GetInstance()->mScenes.at(0), video));
        if (withMusic) video.mMusicId = MusicDataArray::GetInstance()->mMusics.at(0)->mUniqueId;
        Editor().EditVideo(User().mVideos.at(0), EditorTab::PreviewVideo);
        AwaitAnswers();
        Settle();
        Tap("RenderButton");
    }
};

class CloudFlowTest : public OnlineFlowTest {
protected:
    // Members are constructed before this body runs, so the address is known before the app first
    // starts.
    CloudFlowTest() { mOptions.service = mCloud.Url(); }

    /// Goes on, in Settings, with another device's data folder.
    void SwitchTo(const std::string& device) {
        // A known folder is started as the device left it, and a new one gets a video named after
        // the device. Naming the current device again therefore amounts to a restart of the app.
        mOptions.data = mFolder / device;
        exists(mOptions.data) ? Start() : StartWithVideo([&](UserData& user) { user.mVideos.at(0)->mName = device; });
        Tap("TabSettings");
    }
    void AskForCode() {
        // Moves the service's clock past the minute that must lie between two codes, so that one
        // asked for earlier does not hold this one back.
        mCloud.SkipSeconds(61);
        Tap("SigninButton");
        Enter("Email", "mia@example.org");
        Tap("ButtonEmail");
        Await("Code");
    }
    void Submit(const std::string& code) {
        Enter("Code", code);
        Ui().Tap("Submit");
        AwaitAnswers();
        Settle();
    }
    void SignIn() {
        AskForCode();
        Submit(mCloud.MailedCode());
    }
    // Each button is awaited, since a question such as the one with the merge button may come only
    // after the service has answered.
    std::string Do(std::initializer_list<std::string_view> taps) {
        for (const std::string_view path : taps) {
            Await(path);
            Tap(path);
        }
        return Outcome();
    }
    // Saved at once, because StoredVideos reads the disk and SwitchTo starts again from what is
    // stored there.
    void AddVideo(std::string name) {
        User().AddVideo(std::make_shared<VideoData>(std::move(name), 0, 1, VideoData::SpeechStyle::Icon));
        User().Save();
    }
    std::vector<std::string> StoredVideos() const {
        std::vector<std::string> names;
        const auto user = Stored();
        for (const auto& video : user->mVideos) names.push_back(video->mName);
        return names;
    }

    // Outlives every SwitchTo within a test, which is how both devices meet the same account and
    // copy.
    UnreliableService mCloud;
};

TEST_P(CloudFlowTest, SignsInAfterAWrongCodeAndAResend) {
    SwitchTo("phone");
    EXPECT_FALSE(IsUsable("CloudSave") || IsUsable("CloudLoad"));
    AskForCode();
    Submit("1");
    EXPECT_THAT(TextOf("InfoText"), HasSubstr("</color>.\nPlease enter correct code:"));
    // Matches a countdown from 59 to 50, so the frames run since the code was sent do not matter.
    EXPECT_THAT(TextOf("Resend"), HasSubstr("Resend (5"));
    EXPECT_FALSE(IsUsable("Resend"));

    // App and service keep separate clocks, and the minute has to pass on both before another code
    // can be sent.
    Ui().Wait(60);
    mCloud.SkipSeconds(61);
    EXPECT_EQ(TextOf("Resend"), "Resend");
    Tap("Resend");
    Await("Code");
    EXPECT_FALSE(IsUsable("Resend"));
    Submit(mCloud.MailedCode());
    EXPECT_EQ(BaseWindow::WindowLevel(), 0);
    EXPECT_TRUE(IsUsable("CloudSave") && Ui().Has("SignoutButton"));
    EXPECT_EQ(Stored()->mLoginType, UserData::LoginType::Normal);
}

TEST_P(CloudFlowTest, ASignInSucceedsAfterItsDialogWasClosed) {
    SwitchTo("phone");
    AskForCode();
    Enter("Code", mCloud.MailedCode());
    // The handlers are called directly, one right after the other, so that no frame runs between
    // them and the dialog is gone before the answer to the code arrives.
    for (const char* button : {"Submit", "Cancel"}) Ui().Object(button).Require<Button>().Clicked();
    AwaitAnswers();
    EXPECT_TRUE(Stored()->mUseCloud);
    EXPECT_EQ(BaseWindow::WindowLevel(), 0);
}

TEST_P(CloudFlowTest, TwoDevicesShareOneAccountUntilItIsDeleted) {
    SwitchTo("phone");
    SignIn();
    // The account holds no copy yet, so this save asks no question.
    EXPECT_THAT(Do({"CloudSave"}), HasSubstr("Save successful."));

    SwitchTo("tablet");
    SignIn();
    EXPECT_THAT(Do({"CloudSave", MERGE}), HasSubstr("Save successful."));
    EXPECT_THAT(StoredVideos(), ElementsAre("tablet", "phone"));
    // Both devices have two avatars. The phone's are added behind the tablet's as 2 and 3, and the
    // second avatar of its video must follow from 1 to 3.
    EXPECT_EQ(Stored()->mVideos.at(1)->mAvatarId2, 3);

    SwitchTo("phone");
    EXPECT_THAT(Do({"CloudLoad", FIRST_CHOICE}), HasSubstr("Load successful."));
    EXPECT_THAT(StoredVideos(), ElementsAre("tablet", "phone"));
    AddVideo("later");
    EXPECT_THAT(Do({"CloudSave"}), HasSubstr("Save successful."));

    SwitchTo("tablet");
    // The phone has saved since the tablet last did, so the tablet is asked. Its choice overwrites
    // the cloud's copy, and "later" is now left only on the phone.
    EXPECT_THAT(Do({"CloudSave", FIRST_CHOICE}), HasSubstr("Save successful."));
    Tap("SignoutButton");
    EXPECT_THAT(Stored()->mSessionId, IsEmpty());
    EXPECT_EQ(StoredVideos().size(), 2u);

    SwitchTo("phone");
    EXPECT_THAT(Do({"CloudLoad", MERGE}), HasSubstr("Load successful."));
    // The phone's own three videos come first, then the two that the tablet left in the cloud.
    // Videos with equal names are kept side by side.
    EXPECT_THAT(StoredVideos(), ElementsAre("tablet", "phone", "later", "tablet", "phone"));
    Tap({"DeleteAccountButton", FIRST_CHOICE, FIRST_CHOICE});
    Await(RESULT);
    EXPECT_THAT(Outcome(), HasSubstr("All your data deleted."));
    EXPECT_TRUE(Ui().Has("TermsOfServiceWindow"));
    EXPECT_THAT(StoredVideos(), IsEmpty());

    SwitchTo("tablet");
    SignIn();
    // The account is new and has no copy to load, and the failure must leave the tablet's own
    // videos alone.
    EXPECT_THAT(Do({"CloudLoad", FIRST_CHOICE}), HasSubstr("Failed. "));
    EXPECT_EQ(StoredVideos().size(), 2u);
}

TEST_P(CloudFlowTest, ASaveRecoversFromACutLineAndAKilledApp) {
    SwitchTo("phone");
    SignIn();
    std::vector<std::string> videos{"phone"};
    // Four cases in all: the service never handled the save, or it did and only the answer was
    // lost, each with the app running on and with the app restarted.
    for (const Line line : {Line::CutBeforeHandling, Line::CutAfterHandling}) {
        for (const bool killed : {false, true}) {
            // The size is read before the new entry is added, so the names are "1", "2", "3" and
            // "4".
            AddVideo(videos.emplace_back(std::to_string(videos.size())));
            mCloud.SetLine(line);
            const int before = mCloud.CloudRequests();
            Ui().Tap("CloudSave");
            // The save fails, and then the check that follows it at once.
            ASSERT_TRUE(Ui().RunUntil([&] { return mCloud.CloudRequests() >= before + (killed ? 1 : 2); }));
            // The failure is noted on the disk, so a restarted app still knows of it.
            EXPECT_TRUE(Stored()->mFailedLastCloudSave);
            if (killed) SwitchTo("phone");
            AwaitAnswers();
            mCloud.SetLine(Line::Sound);
            // The restarted app is told to save again, while the running one must try again by
            // itself once its 15 seconds are over.
            killed ? Tap("CloudSave") : Ui().Wait(15.1);
            AwaitAnswers();
            // After a lost answer the service already holds this save. The app must not take it
            // for another device's copy and ask what to do with it.
            EXPECT_FALSE(Ui().Has(RESULT) || Ui().Has("ConfirmWindow"));
            Ui().Wait(15.1);
            EXPECT_THAT(Outcome(), HasSubstr("Save successful."));
        }
    }
    SwitchTo("tablet");
    SignIn();
    Do({"CloudLoad", FIRST_CHOICE});
    // Every video must have reached the cloud exactly once, whichever half of the exchange was
    // lost, and the avatars must not have doubled either.
    EXPECT_EQ(StoredVideos(), videos);
    EXPECT_EQ(Stored()->mAvatars.size(), 2u);
}

TEST_P(CloudFlowTest, AMergeWhoseSaveWasLostIsNotMergedAgain) {
    std::vector<std::string> merged;
    for (const Line line : {Line::CutAfterHandling, Line::CutBeforeHandling}) {
        // The list is still empty only in the first round, when neither device has signed in.
        const bool first = merged.empty();
        SwitchTo("tablet");
        if (first) {
            SignIn();
        } else {
            // Takes over the cloud's copy first, so that the tablet's next save raises no
            // question.
            Do({"CloudLoad", FIRST_CHOICE});
        }
        // The names are "tablet 0" and then "tablet 3", since the first merge leaves three videos:
        // the phone's own and two from the tablet.
        AddVideo(fmt::format("tablet {}", merged.size()));
        EXPECT_THAT(Do({"CloudSave"}), HasSubstr("Save successful."));
        const std::vector<std::string> cloud = StoredVideos();

        SwitchTo("phone");
        if (first) SignIn();
        // Worked out before the merge from what both devices have stored: the phone's videos, then
        // the cloud's. In the second round that is 3 + 4 = 7.
        merged = StoredVideos();
        merged.insert(merged.end(), cloud.begin(), cloud.end());
        Tap("CloudSave");
        Await(MERGE);
        // The save that follows the merge goes unanswered, and the app ends before its check reaches the service.
        mCloud.SetLine(line, "/cloud/save.php");
        mCloud.SetLine(Line::CutBeforeHandling, "/cloud/check.php");
        // Counted while the question is open, so the next two requests are the save and its check.
        // A request that is cut before handling counts too.
        const int before = mCloud.CloudRequests();
        Tap(MERGE);
        ASSERT_TRUE(Ui().RunUntil([&] { return mCloud.CloudRequests() >= before + 2; }));
        SwitchTo("phone");
        mCloud.SetLine(Line::Sound);
        // The merged list was stored on the device although its save was never confirmed. From
        // here on, a second merge would show up as doubled videos.
        EXPECT_EQ(StoredVideos(), merged);

        Tap("CloudSave");
        AwaitAnswers();
        EXPECT_FALSE(Ui().Has("ConfirmWindow"));
        // The result may be there at once or only after the next interval, and both are fine. Only
        // a question would be wrong.
        if (!Ui().Has(RESULT)) Ui().Wait(15.1);
        EXPECT_THAT(Outcome(), HasSubstr("Save successful."));
        EXPECT_EQ(StoredVideos(), merged);
    }
    SwitchTo("tablet");
    // Loading on the other device shows that the cloud, too, holds the merged list just once.
    Do({"CloudLoad", FIRST_CHOICE});
    EXPECT_EQ(StoredVideos(), merged);
}

TEST_P(OnlineFlowTest, ACloudCopyThatCannotBeReadChangesNothing) {
    StartSignedIn();
    Tap("TabSettings");
    const std::string before = Stored()->ToJson();
    // The first copy is whole but has nothing in it except a version, the second breaks off inside
    // a list. The quotes are escaped because the copy travels as a string within the answer.
    for (const char* data : {R"({\"mVersion\":2})", R"({\"mVideos\":[)"}) {
        Answer("cloud/load.php", fmt::format(R"({{"saveid":7,"data":"{}"}})", data));
        Tap({"CloudLoad", FIRST_CHOICE});
        EXPECT_THAT(Outcome(), HasSubstr("Failed. "));
        EXPECT_EQ(User().ToJson(), before);
    }
    Answer("cloud/save.php", R"({"saveStatus":"BLOCKED","saveid":7})");
    Tap("CloudSave");
    EXPECT_THAT(Outcome(), HasSubstr("save again"));
}

TEST_P(OnlineFlowTest, WithTheServiceDownEachScreenSaysSo) {
    // No answers are set up here, so each request fails.
    StartSignedIn();
    Tap("TabExportedVideos");
    Await("Offline");
    Tap({"TabSettings", "CloudLoad", MERGE});
    EXPECT_THAT(Outcome(), HasSubstr("Failed. "));
    Tap({"DeleteAccountButton", FIRST_CHOICE, FIRST_CHOICE});
    EXPECT_THAT(Outcome(), HasSubstr("Failed. "));
    Tap({"CloudSave", "Cancel", "SignoutButton", "TabExportedVideos"});
    // Holding the answer back keeps the request under way long enough to see that the code cannot
    // be submitted meanwhile.
    mService.Hold(true);
    Tap({"SignInButton", "ButtonEmail"});
    EXPECT_FALSE(IsUsable("Submit"));
    mService.Hold(false);
    Await("InfoText");
    EXPECT_THAT(TextOf("InfoText"), HasSubstr("Error communicating with server..."));
    Tap({"Close", "CloseWindow"});
    EXPECT_EQ(BaseWindow::WindowLevel(), 0);
    EXPECT_EQ(Stored()->mVideos.size(), 1u);
}

TEST_P(OnlineFlowTest, ExportsShowNewestFirstAndALateAnswerIsDropped) {
    const auto entry = [&](int id, const char* name, float percent, int ready, const char* error) {
        return fmt::format(
            R"({{"id":{},"user_video_id":0,"video_name":"{}","video_descr":"","percent":{},"ready":{},"errmsg":"{}",)"
            R"("videourl":"https://site.example/{}","thumburl":"{}"}})",
            id, name, percent, ready, error, id, mService.Url("thumb"));
    };
    // Four states, oldest first: failed, finished, under way and waiting. The app has to turn the
    // order round.
    Answer("getvideostate.php", fmt::format("[{},{},{},{}]", entry(1, "Thank you", 30, 1, "Broken"),
                                            entry(2, "Happy birthday, my darling!", 100, 1, ""),
                                            entry(3, "Us", 57.9f, 0, ""), entry(4, "Good night", 0, 0, "")));
    StartSignedIn();
    Tap("TabExportedVideos");
    Await("Status");
    // Newest first, this gives 4, 3 and 1. The finished export 2 has no status line, and the
    // failed one shows its error in red.
    EXPECT_THAT(TextsOf("Status"), ElementsAre("Waiting in the queue", "Exporting...", HasSubstr("#ee0000")));
    // 57.9 is cut down to 57 and not rounded up.
    EXPECT_EQ(Ui().Find("RenderProgress#1").value, 57);

    // A thumbnail that cannot be fetched says so, without a spinner, and is asked for again with the next answer.
    AwaitAnswers();
    EXPECT_TRUE(Ui().Has("Screenshot/NoThumbnail"));
    EXPECT_FALSE(Ui().Has("Screenshot/Loading"));
    mService.Answer("thumb", {EncodeJpeg(Bitmap({16, 9}, {200, 60, 90, 255}))});
    Ui().Wait(15.1);
    ASSERT_TRUE(Ui().RunUntil([&] { return !Ui().Has("Screenshot/NoThumbnail"); }));
    EXPECT_FALSE(Ui().Has("Screenshot/Loading"));
    EXPECT_TRUE(Ui().Object("Screenshot").Require<TextureImage>().GetTexture());
    // Only export 2 is finished without an error, so its address is the one that must open.
    Tap("PreviewButton");
    EXPECT_THAT(Services::Get<Browser>().Opened(), ElementsAre("https://site.example/2"));

    mService.Hold(true);
    // Lets the next request for the list go out while answers are held back. The user signs out
    // before its answer arrives, and the answer must not fill the emptied list again.
    Ui().Wait(15.1);
    Tap({"TabSettings", "SignoutButton"});
    mService.Hold(false);
    AwaitAnswers();
    EXPECT_THAT(Stored()->mRenderVideos, IsEmpty());
}

TEST_P(OnlineFlowTest, AFailedUploadCanBeRepeatedAndOneThatOutlastsItsWindowStaysPut) {
    StartSignedIn();
    OpenExport(false);
    Await("ButtonExport");
    Tap("ButtonExport");
    // No answer is set for the upload yet, so it fails. The export window stays open behind the
    // message and the button can be used again.
    EXPECT_THAT(Outcome(), HasSubstr("Failed. "));

    Answer("addjson.php", "1");
    mService.Hold(true);
    Tap("ButtonExport");
    // The turn closes the export window while the upload still runs. Its success must then leave
    // the user in the preview and open nothing.
    Turn();
    EXPECT_FALSE(Ui().Has("ButtonExport"));
    mService.Hold(false);
    AwaitAnswers();
    EXPECT_EQ(BaseWindow::WindowLevel(), 0);
    EXPECT_TRUE(Ui().Has("RenderButton"));
}

/// One orientation is enough for making a whole film.
class ExportFlowTest : public OnlineFlowTest {};

TEST_P(ExportFlowTest, AVideoWithMusicBecomesAFilmAtItsAddress) {
    // With the option cleared, the app is not pointed at the test's own service.
    mOptions.service.reset();
    StartWithVideo();
    OpenExport(true);
    Await("ButtonExport");
    Settle();
    // The picture is read before the export is started, because its window goes away then.
    const Bitmap shown =
        Services::Get<Graphics>().ReadBack(*Ui().Object("Screenshot").Require<TextureImage>().GetTexture());
    Tap("ButtonExport");
    Await("ExportedVideoVertical");
    ASSERT_TRUE(Ui().RunUntil(
        [&] {
            // Making the film takes real time, hence the sleep, while the wait moves the app's
            // clock on to its next request for the list.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            Ui().Wait(15.1);
            return !Ui().Has("RenderProgress");
        },
        std::chrono::seconds(600)));
    Tap("PreviewButton");

    const auto thumbnail = DecodeJpeg(Fetch(HttpRequest::GetText(User().mRenderVideos.at(0).mThumbUrl), {}));
    ASSERT_TRUE(thumbnail);
    ASSERT_EQ(thumbnail->Size(), Vec2i(960, 540));
    // The picture must differ between top and bottom, or the next check could not tell a thumbnail
    // that is upside down.
    EXPECT_NE(shown.At(480, 5), shown.At(480, 535));
    // Compares the green value five pixels from the top and from the bottom edge, with room for
    // what the JPEG loses.
    for (const int y : {5, 535}) EXPECT_NEAR(thumbnail->At(480, y).g, shown.At(480, y).g, 16);

    const auto film = mFolder / "film.mp4";
    ASSERT_FALSE(WriteFileAtomically(film, Fetch(HttpRequest::GetText(Services::Get<Browser>().Opened().at(0)), {})));
    // Prints one line for each stream and then one for the duration. The sound stream has no
    // width, so its line is just the codec's name.
    ChildProcess probe(
        {"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,width:format=duration", "-of", "csv=p=0", film},
        {.output = true});
    EXPECT_EQ(probe.ReadLine(), "h264,1920");
    EXPECT_EQ(probe.ReadLine(), "aac");
    EXPECT_GT(std::stof(probe.ReadLine().value()), 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, OnlineFlowTest, BOTH_SCREENS, ScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, CloudFlowTest, BOTH_SCREENS, ScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, ExportFlowTest, testing::Values(PORTRAIT_SCREEN), ScreenName);

}  // namespace
}  // namespace harvelle
