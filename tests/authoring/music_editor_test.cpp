/*
 * Drives the authoring app's markers tool as a user would, with taps, typing and keys, on a
 * catalogue of one music in a temporary folder. The tests look at the effects in four places: the
 * widgets, the audio source, the catalogue in memory and the file on disk. The last two differ
 * until the app saves, so a test has to choose between Music and Stored.
 */
#include <gmock/gmock.h>

#include "authoring/authoring_app.h"
#include "authoring/markers/admin_music_preview.h"
#include "authoring/tool_page.h"
#include "foundation/records/music_data.h"
#include "platform/audio/audio_source.h"
#include "platform/system/driver.h"
#include "platform/system/files.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_element.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MusicEditorTest : public testing::Test {
protected:
    // Each test begins with the only music selected.
    MusicEditorTest() {
        mDriver.Frames(2);
        mDriver.Tap("MusicItem#0");
    }

    /// One music, which repeats from 4 s, may finish at 8 s, ends its body at 12 s, and has its ending from 20 s.
    std::filesystem::path WriteCatalogue() const {
        auto music = std::make_shared<MusicData>(MusicData{.mTitle = "Dreams",
                                                           .mFilename = "HappyDreams",
                                                           .mTags = {"slow", "Warm"},
                                                           .mRepeatSequenceId = 1,
                                                           .mFinalSequenceId = 4});
        *music->mSequences = {{0}, {4, 2}, {8, 4, true}, {12}, {20}, {23}};
        MusicDataArray catalogue;
        // Differs from the music's own tags on purpose: "Upbeat" is used by no music, and "Warm"
        // is missing.
        catalogue.mAllTags = {"Upbeat", "slow"};
        catalogue.AddMusic(music);
        EXPECT_FALSE(WriteFileAtomically(mFolder / "music.json", catalogue.ToJson()));
        return mFolder / "music.json";
    }

    MusicDataArray Stored() const { return *MusicDataArray::LoadFromString(ReadFile(mFile).value()); }
    // The catalogue that the app is editing, with changes that may not be on disk yet.
    static MusicData& Music() { return *MusicDataArray::GetInstance()->mMusics.front(); }
    static float TimeOf(size_t marker) { return Music().mSequences->at(marker).mTime; }
    AudioSource& Audio() { return *AudioSource::Find(mApp.GetEngine().GetStage()); }
    // Empty when no problem is shown.
    std::string Problem() const { return mDriver.Has("Problem") ? *mDriver.Find("Problem/Text").text : ""; }

    void Enter(const std::string& input, const std::string& text) {
        mDriver.Tap(input);
        mDriver.Type(text);
        mDriver.Key("Return");
    }

    /// The audition is these whole seconds of the file, and has only just started from `start`.
    void ExpectAudition(std::initializer_list<std::pair<int, int>> segments, double start) {
        if (!mWhole) mWhole = AdminMusicPreview::LoadClip(Music());
        // Samples of all channels are interleaved, so a second takes the frequency times the
        // channels.
        const int second = mWhole->Frequency() * mWhole->Channels();
        std::vector<float> wanted;
        for (const auto& [from, to] : segments)
            wanted.insert(wanted.end(), mWhole->Samples().begin() + from * second,
                          mWhole->Samples().begin() + to * second);
        // Ends this helper before a missing clip can be dereferenced.
        ASSERT_TRUE(Audio().IsPlaying());
        EXPECT_TRUE(std::ranges::equal(Audio().Clip()->Samples(), wanted));
        // Playback has moved on a little since the tap.
        EXPECT_NEAR(Audio().Time(), start, 0.1);
    }

    // The order matters: the catalogue is written into the folder, the app opens that file, and
    // the driver needs the app's engine.
    CapturedLog mLog;
    TempFolder mFolder;
    std::filesystem::path mFile = WriteCatalogue();
    AuthoringApp mApp{{{.size = TOOL_WINDOW_SIZE}, AuthoringApp::Tool::Markers, mFile}};
    Driver mDriver{mApp.GetEngine()};
    std::shared_ptr<const AudioClip> mWhole;
};

TEST_F(MusicEditorTest, TheFourAuditionsPlayTheirSplicedSamples) {
    mDriver.Tap("PreviewFinishButton#2");
    // Playback starts 2 s before the marker at 8 s, and leaves the body there for the ending at 20
    // s.
    ExpectAudition({{0, 8}, {20, 23}}, 6);
    mDriver.Tap("PreviewFullButton#1");
    ExpectAudition({{0, 8}, {20, 23}}, 0);
    mDriver.Tap("PreviewNextButton#3");
    // The body runs to its end at 12 s, goes back to the repeat marker at 4 s, and leaves at 8 s,
    // the one chance to finish.
    ExpectAudition({{0, 12}, {4, 8}, {20, 23}}, 10);
    mDriver.Tap("PreviewRepeatButton#2");
    ExpectAudition({{0, 12}, {4, 23}}, 6);

    // The keys act on the selected marker, here still marker 2 from the last button.
    mDriver.Key("X");
    ExpectAudition({{0, 23}}, 6);
    mDriver.Tap("Number#1");
    // Marker 1 is no chance to finish.
    EXPECT_EQ(mDriver.Find("PreviewFinishButton#1").usable, false);
    mDriver.Key("Z");
    ExpectAudition({{0, 8}, {20, 23}}, 2);
    mDriver.Key("C");
    ExpectAudition({{0, 12}, {4, 23}}, 2);
}

TEST_F(MusicEditorTest, ThePreviewFollowsThePlaybackAndSetsMarkersWhereItStands) {
    mDriver.Tap("PreviewRepeatButton#1");
    // Playback started at 2 s, so it is now a little past the marker at 4 s.
    mDriver.Wait(2.5);
    mDriver.Key("Space");
    const auto heard = static_cast<float>(Audio().Time());
    const auto& beat = mDriver.Object("BeatImage").Require<Graphic>();
    // That marker's weight of 2 is half of the greatest, 4.
    EXPECT_EQ(beat.GetRect().AnchorMax().x, 0.5f);
    // The beat fades out over 2 s: at 4.5 s its alpha would be 0.75.
    EXPECT_NEAR(beat.GetColor().a, 1 - (heard - 4) / 2, 0.01);
    // 12 s of the first round and 19 s from the repeat marker to the end.
    EXPECT_EQ(mDriver.Find("TotalTimeText").text, "Total time: 31");
    EXPECT_TRUE(mDriver.Has("ButtonPlay") && !mDriver.Has("ButtonPause"));

    mDriver.Key("Q");
    // The new marker falls between those at 4 s and 8 s and becomes marker 2, which moves the
    // final one from 4 to 5.
    EXPECT_EQ(TimeOf(2), heard);
    EXPECT_EQ(mDriver.Find("FinalToggle#5").on, true);
    // Adding a marker closes the preview and drops its clip.
    EXPECT_FALSE(mDriver.Has("MusicPreview") || Audio().Clip());

    mDriver.Tap("PreviewFullButton#2");
    mDriver.Tap("ButtonPause");
    mDriver.Tap("MusicPreview/Slider");
    mDriver.Tap("UpdateTimeButton");
    // The audition is 8 + 3 = 11 s long, and a tap on the middle of the slider stands for 5.5 s.
    EXPECT_NEAR(TimeOf(2), 5.5, 0.02);
}

TEST_F(MusicEditorTest, KeysNudgeTheSelectedMarkerButNotWhileTyping) {
    mDriver.Tap("Number#1");
    mDriver.Key("Right");
    for (const std::string modifier : {"Left Shift", "Right Ctrl"}) {
        // Held down while Left is pressed, and released so that it does not affect the next round.
        mApp.GetEngine().GetInput().PressKey({modifier});
        mDriver.Key("Left");
        mApp.GetEngine().GetInput().ReleaseKey(modifier);
    }
    mDriver.Tap("ButtonTimePlus2#1");
    mDriver.Tap("ButtonTimeMinus#1");
    mDriver.Tap("WeightInput#1");
    // With the input focused, Right must not move the marker and Z must not start an audition.
    for (const char* key : {"Right", "Z"}) mDriver.Key(key);
    EXPECT_EQ(TimeOf(1), 3.18f);
    EXPECT_EQ(mDriver.Find("TimeInput#1").text, "3.18");
    EXPECT_FALSE(Audio().Clip());
}

TEST_F(MusicEditorTest, EditsAreWrittenFiveSecondsAfterTheLast) {
    Enter("TitleInput", "Daydream");
    mDriver.Tap("Tag3");
    mDriver.Tap("Item#1");
    mDriver.Wait(4);
    // These edits start the five seconds anew.
    Enter("TimeInput#3", "12.5");
    Enter("WeightInput#3", "7");
    // The second tap on the repeat toggle must not switch it off, as a music needs a repeat
    // marker.
    for (const char* toggle : {"FinishToggle#3", "RepeatToggle#2", "RepeatToggle#2", "FinalToggle#5"})
        mDriver.Tap(toggle);
    EXPECT_EQ(mDriver.Find("RepeatToggle#1").on, false);
    EXPECT_EQ(mDriver.Find("RepeatToggle#2").on, true);
    mDriver.Wait(4);
    // More than 8 s after the first edit, but only about 4 s after the last, so the file is still
    // the old one.
    EXPECT_EQ(Stored().mMusics[0]->mTitle, "Dreams");

    mDriver.Wait(1.1);
    const MusicData music = *Stored().mMusics[0];
    EXPECT_EQ(music.mTitle, "Daydream");
    EXPECT_THAT(music.mTags, ElementsAre("slow", "Upbeat"));
    EXPECT_EQ(music.mSequences->at(3), (MusicData::SequenceEntry{12.5f, 7, true}));
    EXPECT_EQ(std::pair(music.mRepeatSequenceId, music.mFinalSequenceId), std::pair(2, 5));
}

// Marker 5 is selected when marker 0 goes, which leaves indexes 0 to 4. The keys must then do
// nothing rather than reach past the end.
TEST_F(MusicEditorTest, ASelectionThatNamesNoMarkerIsCleared) {
    mDriver.Tap("PreviewFullButton#5");
    mDriver.Tap("DeleteButton#0");
    const MusicData::Markers left = *Music().mSequences;
    for (const char* key : {"Right", "W", "Z"}) mDriver.Key(key);
    EXPECT_EQ(*Music().mSequences, left);
    EXPECT_EQ(mDriver.Find("FinalToggle#3").on, true);
}

TEST_F(MusicEditorTest, ResetsMarkersAndAddsTheFilesAndTagsThatAreMissing) {
    const auto length = static_cast<float>(AdminMusicPreview::LoadClip(Music())->Length());
    mDriver.Tap("ResetButton");
    EXPECT_EQ(*Music().mSequences, (MusicData::Markers{{0}, {5}, {length - 5}, {length}}));
    EXPECT_EQ(mDriver.Find("FinalToggle#2").on, true);

    mDriver.Tap("UpdateTagsButton");
    mDriver.Tap("AddMissingButton");
    // The second tap finds nothing more to add.
    mDriver.Tap("AddMissingButton");
    // Saves at once, without the wait of five seconds.
    ASSERT_TRUE(mApp.Save());
    const MusicDataArray stored = Stored();
    // The list now holds just the tags in use: "Upbeat" is dropped and "Warm" added.
    EXPECT_THAT(stored.mAllTags, ElementsAre("slow", "Warm"));
    ASSERT_EQ(stored.mMusics.size(), 4);
    const MusicData& added = *stored.GetMusicById(1);
    EXPECT_EQ(added.mTitle, "BeautifulMemories");
    EXPECT_EQ(added.mSequences->at(1), (MusicData::SequenceEntry{5, 1, true}));
    EXPECT_EQ(added.mFinalSequenceId, 3);
}

TEST_F(MusicEditorTest, FaultsGiveAMessageAndChangeNothing) {
    mDriver.Tap("PreviewFullButton#1");
    const auto clip = Audio().Clip();
    // Accepted as a time, and refused only when an audition needs the markers in order.
    Enter("TimeInput#2", "inf");
    mDriver.Tap("PreviewNextButton#3");
    EXPECT_THAT(Problem(), HasSubstr("Marker 2 is out of order"));
    // Mends the first fault, so that the next message can only come from the missing sound file.
    Enter("TimeInput#2", "8");
    Enter("FilenameInput", "Gone");
    // A reset needs the file too, as it places markers by the music's length.
    for (const char* button : {"PreviewNextButton#3", "ResetButton"}) {
        mDriver.Tap(button);
        EXPECT_THAT(Problem(), HasSubstr("Gone.mp3"));
    }
    // The same clip as before, so a failed audition does not replace the one that is loaded.
    EXPECT_EQ(Audio().Clip(), clip);
    EXPECT_EQ(Music().mSequences->size(), 6);

    // Without its folder the catalogue cannot be written.
    remove_all(mFolder.Path());
    EXPECT_FALSE(mApp.Save());
    EXPECT_THAT(Problem(), HasSubstr("Cannot write"));
    EXPECT_EQ(mLog.Lines().back(), Problem());
}

}  // namespace
}  // namespace harvelle
