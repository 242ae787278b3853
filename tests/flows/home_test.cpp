/*
 * Walks through the home screen as a user would: the terms, the video dialog, the avatar gallery
 * and creator, and deletion, then app-wide matters such as screen shape, version notices, admin
 * mode and analytics. Taps go in by control path, and results are checked on the screen and in the
 * user record. HomeTest runs its tests in both orientations, AppTest runs its own once, from a
 * portrait screen. Some tests call Start again, to see what was kept or to apply changed options.
 */
#include <fmt/core.h>

#include "flow_test.h"
#include "online/web/video_render_api.h"
#include "platform/render/graphics.h"
#include "platform/system/browser.h"
#include "platform/system/files.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"

namespace harvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view NEXT = "ConfirmButtons/Next", CANCEL = "ConfirmButtons/Cancel";
constexpr std::string_view FIRST_CHOICE = "ConfirmWindowButton#0", SECOND_CHOICE = "ConfirmWindowButton#1";
constexpr std::string_view CREATOR_NAME = "ControlPanel/Name";

class HomeTest : public OrientedFlowTest {
protected:
    // A drag that ends where it began is a tap on a bare point, here near the corner and so
    // outside the dialogs.
    void TapBackground() { Ui().Drag({2, 2}, {2, 2}, 1); }

    bool ShowsSomeone(std::string_view image) {
        const auto& texture = Ui().Object(image).Require<TextureImage>().GetTexture();
        // One opaque pixel at (128, 256) counts as someone being drawn; without a texture the
        // answer is no.
        return texture && Services::Get<Graphics>().ReadBack(*texture).At(128, 256).a == 255;
    }
};
INSTANTIATE_TEST_SUITE_P(, HomeTest, BOTH_SCREENS, ScreenName);

TEST_P(HomeTest, TheFirstVideoCannotBeSkipped) {
    Start();
    EXPECT_THROW(Ui().Tap("Giver/Buttons/AddButton"), std::runtime_error) << "the terms come first";
    Tap("AcceptButton");
    TapBackground();
    // With no video yet the dialog stays open and offers no Cancel, and with no avatar it has no
    // gallery.
    EXPECT_FALSE(Ui().Has(CANCEL) || Ui().Has("GalleryButton") || IsUsable(NEXT));

    Tap({"Giver/Buttons/AddButton", NEXT, "ControlPanel/Cancel"});
    EXPECT_TRUE(Ui().Has("Giver/Empty"));
    Tap({"Giver/Buttons/AddButton", NEXT, "ControlPanel/Save"});
    // No gender was tapped, so this is the giver's preselected one.
    EXPECT_EQ(Stored()->mAvatars.at(0)->mGender, EGender::Male);
    EXPECT_TRUE(ShowsSomeone("Giver/TextureImage"));
    EXPECT_FALSE(IsUsable(NEXT));

    Start();
    EXPECT_FALSE(Ui().Has("AcceptButton"));
    Tap("Receiver/Buttons/GalleryButton");
    EXPECT_TRUE(ShowsSomeone("GalleryItem/TextureImage"));
    EXPECT_FALSE(IsUsable(NEXT));
    // The one avatar fills both places, each time with NEXT to leave the gallery, and the last
    // NEXT makes the video.
    Tap({"GalleryItem", NEXT, "Giver/Buttons/GalleryButton", "GalleryItem", NEXT, NEXT});
    EXPECT_EQ(Stored()->mVideos.size(), 1);
    EXPECT_FALSE(IsUsable("TabAddMusic") || IsUsable("TabPreview"));
}

TEST_P(HomeTest, EditsAVideoAndItsAvatars) {
    StartWithVideo();
    Tap("EditAvatarsButton");
    EXPECT_EQ(TextOf(NEXT), "SAVE");
    EXPECT_TRUE(Ui().Find("ToggleStyleText").on.value());

    Tap("Giver/Buttons/EditButton");
    Enter(CREATOR_NAME, "Never mind");
    Tap("ControlPanel/Cancel");
    EXPECT_EQ(User().mAvatars[0]->mName, "Mia");

    // Puts Mia in the receiver's place too, so that renaming her through the giver must show in
    // both.
    Tap({"Receiver/Buttons/GalleryButton", "GalleryItem#0", NEXT, "Giver/Buttons/EditButton"});
    Enter(CREATOR_NAME, "Maria");
    Tap("ControlPanel/Save");
    EXPECT_EQ(TextOf("Receiver/Name"), "Maria") << "she stands in both places";
    Enter("AddVideoWindow/Content/Content/Title", "Just me");
    Tap({"ToggleStyleIcon", NEXT});

    EXPECT_EQ(TextOf("Title"), "Just me");
    EXPECT_EQ(TextOf("Character2/Name"), "Maria");
    const auto stored = Stored();
    EXPECT_EQ(stored->mAvatars.size(), 2);
    EXPECT_EQ(stored->mVideos.at(0)->mSpeechStyle, VideoData::SpeechStyle::Icon);

    Tap("VideoItemAdd/AddButton");
    // Now that a video exists, a tap outside closes the dialog.
    TapBackground();
    EXPECT_FALSE(Ui().Has("AddVideoWindow"));
}

TEST_P(HomeTest, DeletesOnlyAfterAskingAlsoWhenTheScreenTurnsMeanwhile) {
    StartWithVideo();
    EXPECT_TRUE(IsUsable("EditButton") && !IsUsable("PreviewButton"));
    EXPECT_THROW(Ui().Tap("AvatarItem/DeleteButton"), std::runtime_error) << "the videos cover the avatars";
    // Backing out by button and by a tap outside must both keep the avatar.
    Tap({"TabAvatars", "AvatarItem/DeleteButton", SECOND_CHOICE, "AvatarItem/DeleteButton"});
    TapBackground();
    EXPECT_THAT(TextsOf("AvatarItem/Name"), ElementsAre("Mia", "Leo"));

    Tap("AvatarItem/DeleteButton#0");
    // The open question has to survive the new layout and still mean Mia.
    Turn();
    Tap(FIRST_CHOICE);
    EXPECT_THAT(TextsOf("AvatarItem/Name"), ElementsAre("Leo"));
    // The video stays, and its reference to the deleted avatar becomes -1.
    EXPECT_EQ(Stored()->mVideos.at(0)->mAvatarId1, -1);

    Tap("TabVideos");
    EXPECT_TRUE(Ui().Has("Character1/Missing") && ShowsSomeone("Character2/ImageContainer/TextureImage"));
    EXPECT_FALSE(IsUsable("EditButton"));
    Tap({"DeleteButton", FIRST_CHOICE});
    EXPECT_TRUE(Ui().Has("VideoSelector/Empty"));
    EXPECT_TRUE(Stored()->mVideos.empty());
}

TEST_P(HomeTest, RebuiltCardsLeaveNoTexturesBehind) {
    StartWithVideo();
    const auto lookAround = [&] {
        Tap({"TabAvatars", "TabVideos"});
        return Texture::LiveCount();
    };
    // The first round sets the level, since it may itself load textures that stay.
    const int before = lookAround();
    for (int round = 0; round < 3; ++round) EXPECT_LE(lookAround(), before);
}

using AppTest = FlowTest;

TEST_F(AppTest, ASquareScreenIsUprightAndPanelsKeepToTheSafeArea) {
    StartWithVideo();
    Ui().Resize({330, 300});
    // 330 by 300 counts as landscape because the width is the greater; 300 by 300 below does not.
    EXPECT_TRUE(Ui().Has("PanelMain/Landscape") && !Ui().Has("PanelMain/Portrait"));
    EXPECT_NEAR(Editor().Metrics().mSavedScreenSize.y, 1080, 0.5);

    Ui().GetEngine().Resize({300, 300});
    // The safe area now ends at 270 of 300, which leaves 30 at the top: PanelMain starts there,
    // PanelMax still at 0.
    Services::Get<Screen>().safeArea.max.y = 270;
    Settle();
    EXPECT_NEAR(Ui().Find("PanelMain/Portrait").rect.min.y, 30, 0.01);
    EXPECT_NEAR(Ui().Find("PanelMax").rect.min.y, 0, 0.01);
}

TEST_F(AppTest, EachNewVersionIsAnnouncedOnce) {
    const auto checkAgain = [&](int newest, int oldestAccepted) {
        mService.Answer(
            "appversion.php",
            {fmt::format(R"({{"isSuccess":true,"result":{{"current_version":{},"last_acceptable_version":{}}}}})",
                         newest, oldestAccepted)});
        const auto idle = [] { return !VideoRenderApi::GetInstance().HasActiveTasks(); };
        EXPECT_TRUE(Ui().RunUntil(idle));
        // The 61 seconds let the next check start; its answer is then awaited before the buttons
        // are read.
        Ui().Wait(61);
        EXPECT_TRUE(Ui().RunUntil(idle));
        Settle();
        return TextsOf("ConfirmWindowButton");
    };
    // The first check fails, which only queues the next.
    StartWithVideo();
    EXPECT_TRUE(Ui().RunUntil([] { return !VideoRenderApi::GetInstance().HasActiveTasks(); }));
    EXPECT_THAT(checkAgain(2, 2), ElementsAre());
    EXPECT_THAT(checkAgain(3, 2), ElementsAre("Update", "Continue"));
    Tap(SECOND_CHOICE);
    // Continue has dismissed version 3, so the same answer stays silent.
    EXPECT_THAT(checkAgain(3, 2), ElementsAre());

    // The oldest accepted version has moved to 3, so there is no Continue and no way to close the
    // window.
    EXPECT_THAT(checkAgain(4, 3), ElementsAre("Update"));
    EXPECT_FALSE(Ui().Has("CloseWindow"));
    Tap(FIRST_CHOICE);
    EXPECT_THAT(Services::Get<Browser>().Opened(), ElementsAre(testing::StartsWith("market://details?id=")));
}

TEST_F(AppTest, OnlyInAdminModeARightClickMakesADefaultAvatar) {
    for (const bool admin : {false, true}) {
        mOptions.editor.adminMode = admin;
        // The second pass restarts on the record that the first one stored.
        admin ? Start() : StartWithVideo();
        Tap("TabAvatars");
        Ui().Tap("AvatarItem#0", PointerButton::Right);
        Settle();
        ASSERT_EQ(Ui().Has("AddAvatarWindow"), admin);
    }
    Tap({"GenderSelection/Neutral", NEXT, "AvatarItemAdd/AddButton", "GenderSelection/Neutral", NEXT,
         "ControlPanel/Save"});
    // The first NEXT made Mia's look the neutral default, so the new avatar at index 2, after her
    // and Leo, has it too.
    EXPECT_EQ(User().mAvatars.at(2)->mCategoryChoice, User().mAvatars[0]->mCategoryChoice);
    EXPECT_EQ(User().mAvatars[2]->mGender, EGender::Neutral);
}

TEST_F(AppTest, ReportsWhereTheUserGoes) {
    StartWithVideo();
    mOptions.analytics = mFolder / "events";
    // The start before this one had no analytics file, so the file holds the events of this run
    // alone.
    Start();
    // The second tap on the open tab must add no event.
    Tap({"TabAvatars", "TabAvatars", "AvatarItem/EditButton", "ControlPanel/Save"});
    // Nine waits of 3 seconds bring exactly one timing event.
    for (int event = 0; event < 9; ++event) Ui().Wait(3);

    std::vector<std::string> events;
    std::istringstream lines(ReadFile(mOptions.analytics).value());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(R"({"backend":"analytics","event")")) events.push_back(line);
    }
    EXPECT_THAT(events, ElementsAre(HasSubstr("MyVideos"), HasSubstr("MyAvatars"), HasSubstr("AvatarCreator"),
                                    HasSubstr(R"("Edited","AvatarType":"Global")"), HasSubstr("timesec")));
}

}  // namespace
}  // namespace harvelle
