/*
 * Tests the editor's scenes tab, where scenes are added, previewed, edited, reordered and deleted,
 * on both screen orientations. A test opens a video with given scenes, taps objects by name and
 * then compares what is shown with what StoredVideo returns. Slots count positions, while a scene
 * keeps its unique id when it moves, so StoredOrder reveals a move or a deletion. One plain test
 * checks OverrideBetween without any screen.
 */
#include <fmt/core.h>

#include "editing_test.h"
#include "editor/scenes_tab/avatar_selection.h"
#include "foundation/records/body_data.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "scenes/scenes_controller.h"

namespace harvelle {
namespace {

using testing::ElementsAre;

class ScenesTabTest : public EditingTest {
protected:
    void Open(const std::vector<std::string>& scenes) {
        StartWithScenes(scenes);
        Tap("EditButton");
    }

    bool IsPortrait() { return Editor().Metrics().mPortraitOrientation; }
    // The orientation is asked for at each call, so a name must be built after Turn() and not kept
    // across it.
    std::string Slot(int position) {
        return fmt::format("{}#{}", IsPortrait() ? "ReelItemVertical" : "ReelItem", position);
    }
    std::string Grip(int position) {
        return fmt::format("{}/MoveButton#{}", IsPortrait() ? "MySceneVerticalItem" : "MySceneItem", position);
    }
    // The cell's number is the scene's position in the catalogue, counted from 0. An unknown name
    // yields the catalogue's size, one past the last position.
    static std::string Cell(std::string_view name) {
        const auto& scenes = SceneDataArray::GetInstance()->mScenes;
        return fmt::format("SceneItem#{}", std::ranges::find(scenes, name, &SceneData::mSceneName) - scenes.begin());
    }

    bool IsPreviewOpen() { return Ui().Object("ScenePreview").Opacity() > 0; }
    std::vector<int> StoredOrder() const {
        std::vector<int> ids;
        // The video is held for the whole loop, so that its scenes do not hang on a temporary.
        for (const VideoData video = StoredVideo(); const auto& scene : video.mScenes) ids.push_back(scene->mUniqueId);
        return ids;
    }
};

INSTANTIATE_TEST_SUITE_P(, ScenesTabTest, BOTH_SCREENS, ScreenName);

TEST_P(ScenesTabTest, AddsAndDeletesScenes) {
    Open({});
    EXPECT_TRUE(Ui().Has("Normal/Hint"));
    EXPECT_FALSE(IsUsable("TabPreview"));

    Tap({Cell(WALK), "ScenePreview/CloseWindow"});
    EXPECT_FALSE(IsPreviewOpen());
    EXPECT_FALSE(Editor().GetSceneController().IsPlaying());
    // Choosing CAFE replaces the preview of WALK, which was never added. The two taps on
    // AddSceneButton therefore store CAFE twice.
    Tap({Cell(WALK), Cell(CAFE), "AddSceneButton", Cell(CAFE), "AddSceneButton"});
    EXPECT_THAT(StoredOrder(), ElementsAre(0, 1));
    EXPECT_EQ(StoredVideo().mScenes[0]->mSceneId, Defaults(CAFE)->mUniqueId);
    EXPECT_THAT(TextsOf("NumberItems/SceneId/Text"), ElementsAre("1", "2"));
    EXPECT_TRUE(IsUsable("TabPreview"));
    for (const Node* thumbnail : Ui().Object("SceneItems").Children()) {
        const auto still = thumbnail->Require<TextureImage>("TextureImage").GetTexture();
        // The cast is unchecked and relies on the thumbnails being render textures.
        EXPECT_TRUE(static_cast<const RenderTexture&>(*still).IsDrawn());
    }

    Tap({Slot(0), "DeleteSceneButton"});
    // The scene that is left keeps its id 1 and is not renumbered, though it now sits in slot 0.
    EXPECT_THAT(StoredOrder(), ElementsAre(1));
    // The mark stays while one of the two CAFE scenes is left, and goes with the second.
    EXPECT_EQ(Ui().FindAll("Checkmark").size(), 1);
    Tap({Slot(0), "DeleteSceneButton"});
    EXPECT_FALSE(Ui().Has("Checkmark"));
    EXPECT_FALSE(IsUsable("TabAddMusic"));
}

TEST_P(ScenesTabTest, EditsACopyUntilItIsSaved) {
    Open({CAFE});
    const std::string original = StoredVideo().mScenes[0]->mItems[0].mText;
    const auto writeCaption = [&](const std::string& text, std::string_view button) {
        Tap("TextIconEntry#0");
        EXPECT_FALSE(Ui().Has("TextOrIcon"));
        // Typing replaces the words without a tap on the field.
        Ui().Type(text);
        Tap(button);
    };
    Tap(Slot(0));
    // Next takes the words into the preview's copy only, and closing the preview drops that copy.
    // Cancel, further down, drops them one step earlier.
    writeCaption("Dropped with the preview", "ConfirmButtons/Next");
    Tap({"ScenePreview/CloseWindow", Slot(0)});
    writeCaption("Cancelled", "ConfirmButtons/Cancel");
    EXPECT_EQ(TextOf("RightElement/Text#0"), original);

    writeCaption(std::string(90, 'x'), "ConfirmButtons/Next");
    // Picking an icon closes the dialog by itself, so no tap on Next follows, unlike with a text
    // preset.
    Tap({"TextIconEntry#1", "ToggleIcon", "IconItem#2"});
    EXPECT_FALSE(Ui().Has("TextIconEditWindow"));
    Tap({"TextIconEntry#2", "ToggleText", "TextPresetButton#1", "ConfirmButtons/Next"});
    EXPECT_THAT(TextsOf("TextIconEntry/Label"), ElementsAre("Caption", "Mia says", "Leo says"));
    Tap("SwapButton");
    EXPECT_THAT(TextsOf("TextIconEntry/Label"), ElementsAre("Caption", "Leo says", "Mia says"));
    EXPECT_EQ(TextOf("Avatar1/Name"), "Leo");
    // The preview already shows the swap, the icon and the new words, but the video being edited
    // must not change before SaveSceneButton.
    EXPECT_EQ(Editor().GetCurrentVideo()->mScenes[0]->mItems[0].mText, original);

    Tap("SaveSceneButton");
    const auto saved = StoredVideo().mScenes.at(0);
    EXPECT_TRUE(saved->mSwapAvatars);
    // Of the 90 letters typed, 80 are kept.
    EXPECT_EQ(saved->mItems[0].mText, std::string(80, 'x'));
    EXPECT_TRUE(saved->mItems[1].mIconSelected);
    EXPECT_EQ(saved->mItems[1].mIcon, "Baby");
    EXPECT_FALSE(saved->mItems[2].mIconSelected);
    EXPECT_EQ(saved->mItems[2].mText, Defaults(CAFE)->mCustomItems[2].mTextPresets[1]);
}

TEST_P(ScenesTabTest, ANewSceneSpeaksInTheVideosStyle) {
    Open({});
    Tap({Cell(WALK), "AddSceneButton"});
    Editor().GetCurrentVideo()->mSpeechStyle = VideoData::SpeechStyle::Icon;
    Tap({Cell(WALK), "AddSceneButton"});
    const auto showsIcon = [](bool icon) { return testing::Field(&VideoData::Entry::mIconSelected, icon); };
    const auto text = showsIcon(false), icon = showsIcon(true);
    // Items 1 and 2 follow the video's style: text in the first scene, icons in the second, which
    // was added after the change. Item 0 stays text and items 3 and 4 stay icons in both.
    EXPECT_THAT(StoredVideo().mScenes[0]->mItems, ElementsAre(text, text, text, icon, icon));
    EXPECT_THAT(StoredVideo().mScenes[1]->mItems, ElementsAre(text, icon, icon, icon, icon));
}

TEST_P(ScenesTabTest, AnAvatarIsEditedForOneSceneOnly) {
    Open({CAFE});
    const auto storedAvatars = [&] {
        UserData avatars;
        avatars.mStartTimestamp = 0;
        avatars.mAvatars = User().mAvatars;
        return avatars.ToJson();
    };
    // Kept as text, so that later changes to the avatars cannot alter what they are compared with.
    const std::string before = storedAvatars();
    const auto editFirst = [&](std::string_view button) {
        Tap("Avatar1/EditButton");
        Enter("ControlPanel/Name", "Somebody else");
        Tap({"ItemEyes", "Mask#3", button});
        EXPECT_TRUE(Editor().GetSceneController().IsPlaying());
    };
    // The swap puts Leo, the second avatar, into the first panel. That is why edits made under
    // Avatar1 must end up in mOverrideAvatar2, with mOverrideAvatar1 left null.
    Tap({Slot(0), "SwapButton"});
    editFirst("ControlPanel/Cancel");
    EXPECT_FALSE(IsUsable("Avatar1/DefaultButton"));
    EXPECT_EQ(TextOf("Avatar1/Name"), "Leo");

    editFirst("ControlPanel/Save");
    EXPECT_TRUE(IsUsable("Avatar1/DefaultButton"));
    EXPECT_FALSE(IsUsable("Avatar2/DefaultButton"));
    Tap("SaveSceneButton");
    EXPECT_EQ(StoredVideo().mScenes[0]->mOverrideAvatar1, nullptr);
    const auto receiver = StoredVideo().mScenes[0]->mOverrideAvatar2;
    ASSERT_NE(receiver, nullptr);
    // One category was changed, and the others must say that the avatar's own choice is kept.
    EXPECT_EQ(std::ranges::count(receiver->mCategoryChoice, AvatarData::KEEP_CHOICE), CATEGORY_COUNT - 1);
    EXPECT_EQ(storedAvatars(), before);

    Tap({Slot(0), "Avatar1/DefaultButton", "SaveSceneButton"});
    EXPECT_EQ(StoredVideo().mScenes[0]->mOverrideAvatar2, nullptr);
}

TEST(OverrideBetween, KeepsOnlyWhatDiffers) {
    BodyData body;
    body.mData.resize(CATEGORY_COUNT);
    // Gives category 1 quick colours of its own, while categories 0 and 2 get none. This is what
    // sets the two changed choices apart when their colours are checked.
    body.mData[1].mQuickColorPreset.push_back(MakeTintSet(Color::Black()));
    const AvatarData base;
    AvatarData edited;
    edited.mName = "Another name";
    // A new name alone makes no override.
    EXPECT_EQ(OverrideBetween(base, edited, body), nullptr);

    edited.mCategoryChoice[0] = edited.mCategoryChoice[1] = 4;
    edited.mCategoryColor[2] = MakeTintSet(Color::Black());
    const auto difference = OverrideBetween(base, edited, body);
    EXPECT_THAT(std::span(difference->mCategoryChoice).first(3), ElementsAre(4, 4, AvatarData::KEEP_CHOICE));
    // Only the first category's colours belong to its options.
    EXPECT_EQ(difference->mCategoryColor[0], edited.mCategoryColor[0]);
    EXPECT_EQ(difference->mCategoryColor[1], nullptr);
    EXPECT_EQ(difference->mCategoryColor[2], edited.mCategoryColor[2]);
}

TEST_P(ScenesTabTest, ReordersByGripAndByLongPress) {
    Open({TITLE, CAFE, WALK});
    // Ids 0, 1, 2 become 1, 2, 0 when the first scene is dropped on the last slot.
    Ui().Drag(CentreOf(Grip(0)), CentreOf(Slot(2)));
    EXPECT_THAT(StoredOrder(), ElementsAre(1, 2, 0));

    // Too early to be a long press, and too far for a tap.
    Ui().Drag(CentreOf(Slot(2)), CentreOf(Slot(0)));
    Settle();
    EXPECT_THAT(StoredOrder(), ElementsAre(1, 2, 0));
    EXPECT_FALSE(IsPreviewOpen());

    Ui().Press(CentreOf(Slot(1)));
    // Holding still for these frames turns the press into a long press, after which a move drags
    // the scene. The new order is stored on release, not during the move.
    Ui().Frames(32);
    Ui().Move(CentreOf(Slot(0)));
    EXPECT_THAT(StoredOrder(), ElementsAre(1, 2, 0));
    Ui().Release();
    Settle();
    // From 1, 2, 0 the middle scene, id 2, moves to the front. It is the WALK scene, whose entries
    // are counted below.
    EXPECT_THAT(StoredOrder(), ElementsAre(2, 1, 0));
    EXPECT_FALSE(IsPreviewOpen());
    Tap(Slot(0));
    EXPECT_EQ(Ui().FindAll("TextIconEntry").size(), Defaults(WALK)->mCustomItems.size());
    Tap(Slot(0));
    EXPECT_FALSE(IsPreviewOpen());
}

TEST_P(ScenesTabTest, ALongReelScrollsUnderADragAndToANewScene) {
    constexpr int COUNT = 12;
    Open(std::vector<std::string>(COUNT, TITLE));
    const Rect reel = Ui().Find("MyScenes").rect;
    Ui().Press(CentreOf(Grip(0)));
    Ui().Move(reel.max - 10.f);
    // The pointer rests near the reel's far corner, and the reel has to scroll under it until
    // scene 0 can be dropped last.
    Ui().Frames(160);
    Ui().Release();
    EXPECT_EQ(StoredOrder().back(), 0);

    Tap(Slot(0));
    Tap({Cell(CAFE), "AddSceneButton"});
    Settle();
    // Twelve scenes fill positions 0 to 11, so the new one is at position COUNT.
    EXPECT_TRUE(reel.Contains(CentreOf(Slot(COUNT))));
}

TEST_P(ScenesTabTest, TurningTheScreenEndsADragAndADialog) {
    Open({TITLE, CAFE});
    Ui().Press(CentreOf(Grip(0)));
    Ui().Move(CentreOf(Slot(1)));
    Turn();
    Ui().Release();
    // The turn ends the drag but keeps its move, and the later release changes nothing more.
    EXPECT_THAT(StoredOrder(), ElementsAre(1, 0));

    Tap({Slot(0), "TextIconEntry#0"});
    Turn();
    EXPECT_FALSE(Ui().Has("TextIconEditWindow"));
    EXPECT_FALSE(IsPreviewOpen());

    Tap({Slot(0), "Avatar2/EditButton"});
    Turn();
    // Unlike the text dialog, the avatar's panel is still open after a turn and can be saved.
    Tap("ControlPanel/Save");
    Tap({Slot(1), "DeleteSceneButton"});
    EXPECT_THAT(StoredOrder(), ElementsAre(1));
}

TEST_P(ScenesTabTest, CopesWithScenesFromOtherCatalogues) {
    StartWithScenes({LOST, WALK});
    // Leaves one stored item where the catalogue's scene has at least five, so editing entry 4 has
    // to fill in the missing ones.
    User().mVideos[0]->mScenes[1]->mItems.resize(1);
    Tap({"EditButton", Slot(1), "TextIconEntry#4", "IconItem#1", "SaveSceneButton"});
    EXPECT_EQ(StoredVideo().mScenes[1]->mItems.at(4).mIcon, "Architecture");

    EXPECT_THAT(TextsOf("SceneName"), testing::Contains("Unavailable"));
    Tap(Slot(0));
    // A scene that the catalogue lacks can be deleted but not saved.
    EXPECT_FALSE(Ui().Has("SaveSceneButton"));
    Tap("DeleteSceneButton");
    EXPECT_THAT(StoredOrder(), ElementsAre(1));
}

}  // namespace
}  // namespace harvelle
