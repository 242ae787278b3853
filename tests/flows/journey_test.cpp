/*
 * Drives one long session through the app, from the first start over two avatars, picked scenes,
 * an edited and reordered reel, music and preview to a restart on the same data folder. Each step
 * expects the windows and the scene order that the step before it left, so none can be moved or
 * dropped alone. Scene order is checked in the stored record and not on the screen, which also
 * proves that each change was saved by then. The fixture's helpers translate scene names and reel
 * positions into places on the screen that hold in both orientations.
 */
#include <fmt/core.h>

#include "flow_test.h"
#include "foundation/records/scene_data.h"
#include "platform/audio/audio_source.h"

namespace harvelle {
namespace {

using testing::ElementsAre;

constexpr const char* TITLE = "Mini-scene-Title1";
constexpr const char* WALK = "Mini-scene-Walk";
constexpr const char* CAFE = "Scene-Cafe-short";
constexpr std::string_view NEXT = "ConfirmButtons/Next";

/// A new user's first video. The screen turns after every step, so the two runs take each step both ways up.
class JourneyTest : public OrientedFlowTest {
protected:
    // The turns between the steps mean that a typed name and a chosen gender must outlive a change
    // of orientation before they are saved.
    void MakeAvatar(const std::string& slot, const std::string& name, const std::string& gender) {
        Tap(slot + "/Buttons/AddButton");
        // The name field takes the keys at once.
        Ui().Type(name);
        Turn();
        Tap({"GenderSelection/" + gender, NEXT});
        Turn();
        Tap("ControlPanel/Save");
        Turn();
    }

    // Grid items are addressed by index, so the scene's name is first turned into its title and
    // the title into its place among the captions shown. The name must be one of the default
    // scenes, because the first search is dereferenced at once.
    void OpenFromGrid(const std::string& sceneName) {
        const auto& defaults = SceneDataArray::GetInstance()->mScenes;
        const std::string title = (*std::ranges::find(defaults, sceneName, &SceneData::mSceneName))->mTitle;
        const auto captions = TextsOf("SceneItem/SceneName");
        Tap(fmt::format("SceneItem#{}", std::ranges::find(captions, title) - captions.begin()));
    }

    bool IsUpright() { return Editor().Metrics().mPortraitOrientation; }

    Vec2 CentreOf(std::string_view path) { return Ui().Find(path).rect.Centre(); }
    // The reel's items have another name in each orientation, so a position has to be worked out
    // again after every turn.
    Vec2 Slot(int position) {
        return CentreOf(fmt::format("{}#{}", IsUpright() ? "ReelItemVertical" : "ReelItem", position));
    }

    // A press that is let go at once opens the scene. Dragging a slot, further down, holds the
    // press for a while before it moves.
    void OpenFromReel(int position) {
        Ui().Press(Slot(position));
        Ui().Release();
        Settle();
    }

    std::vector<std::string> StoredScenes() {
        const auto stored = Stored();
        std::vector<std::string> names;
        for (const auto& scene : stored->mVideos.at(0)->mScenes) names.push_back(scene->GetSceneData()->mSceneName);
        return names;
    }

    // Playing music alone does not prove that the pictures move, so the slider must advance as
    // well.
    void ExpectPlaybackWithMusic() {
        ASSERT_TRUE(Ui().RunUntil([&] { return Editor().Music().IsPlaying(); }));
        Settle();
        const float before = Ui().Find("Slider").value.value();
        Settle();
        EXPECT_GT(Ui().Find("Slider").value.value(), before);
    }
};
INSTANTIATE_TEST_SUITE_P(, JourneyTest, BOTH_SCREENS, ScreenName);

TEST_P(JourneyTest, FromTheFirstStartToAPreviewThatSurvivesARestart) {
    Start();
    Turn();
    Tap("AcceptButton");
    MakeAvatar("Giver", "Zoë", "Female");
    MakeAvatar("Receiver", "Leo", "Male");
    Enter("AddVideoWindow/Content/Content/Title", "Ten years ❤");
    Turn();
    Tap({"ToggleStyleText", NEXT});

    OpenFromGrid(TITLE);
    Turn();
    // The title scene goes in twice, first and last, so a list that merged equal scenes would come
    // out too short.
    for (const char* scene : {TITLE, WALK, CAFE, TITLE}) {
        if (Ui().Has("ScenePreview/CloseWindow")) Tap("ScenePreview/CloseWindow");
        OpenFromGrid(scene);
        Tap("AddSceneButton");
        Turn();
    }
    ASSERT_THAT(StoredScenes(), ElementsAre(TITLE, WALK, CAFE, TITLE));

    OpenFromReel(2);
    Tap("TextIconEntry#0");
    Enter("InputText", "I <3 you, {name1}");
    Tap({NEXT, "TextIconEntry#1", "ToggleIcon", "IconItem#10", "SwapButton", "SaveSceneButton"});
    Turn();

    Ui().Drag(CentreOf("MoveButton#0"), CentreOf("MoveButton#1"));
    EXPECT_THAT(StoredScenes(), ElementsAre(WALK, TITLE, CAFE, TITLE));
    Turn();
    // The scene at position 2 goes to the front and the two before it move back by one: WALK,
    // TITLE, CAFE, TITLE becomes CAFE, WALK, TITLE, TITLE.
    const Vec2 from = Slot(2), to = Slot(0);
    Ui().Press(from);
    Settle();
    Settle();
    for (const float share : {0.3f, 0.6f, 1.f}) Ui().Move(glm::mix(from, to, share));
    Ui().Release();
    EXPECT_THAT(StoredScenes(), ElementsAre(CAFE, WALK, TITLE, TITLE));
    Turn();

    OpenFromReel(3);
    Tap("DeleteSceneButton");
    Turn();

    Tap({"TabAddMusic", "MusicItem#2"});
    ExpectPlaybackWithMusic();
    Turn();
    ExpectPlaybackWithMusic();
    Tap("TabPreview");
    ExpectPlaybackWithMusic();
    Turn();
    ExpectPlaybackWithMusic();
    Tap("BackButton");
    EXPECT_FALSE(Editor().Music().IsPlaying());
    Turn();

    // Everything was on the disk before the app was told to end.
    const std::string record = Stored()->ToJson();
    Start();
    EXPECT_EQ(User().ToJson(), record);
    EXPECT_EQ(TextOf("Title"), "Ten years ❤");
    EXPECT_EQ(TextOf("Character1/Name") + " " + TextOf("Character2/Name"), "Zoë Leo");
    EXPECT_THAT(StoredScenes(), ElementsAre(CAFE, WALK, TITLE));
    const VideoData& video = *User().mVideos.at(0);
    EXPECT_EQ(video.mMusicId, 1);
    // This scene was edited at position 2 and dragged to the front afterwards, so its edits must
    // have travelled with it.
    const VideoData::Scene& cafe = *video.mScenes.at(0);
    EXPECT_TRUE(cafe.mSwapAvatars && cafe.mItems.at(1).mIconSelected);
    EXPECT_EQ(cafe.mItems[0].mText, "I <3 you, {name1}");
    EXPECT_EQ(cafe.mItems[1].mIcon, "Cat");

    Tap("PreviewButton");
    ExpectPlaybackWithMusic();
    EXPECT_TRUE(IsUsable("TabAddMusic"));
}

}  // namespace
}  // namespace harvelle
