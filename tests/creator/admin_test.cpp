/*
 * Drives the creator's admin mode with taps, drags and typing, then checks the body data in memory
 * and the JSON written from it. The fixture opens the creator in its constructor, once the admin
 * flag and the output path are set. Edits change the shared mBodyData in place, so tests can hold
 * references into it, while Written parses the file again to show what was really saved.
 */
#include "creator_test.h"
#include "platform/system/files.h"
#include "platform/ui/ui_element.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

using testing::ElementsAre;

class AdminTest : public CreatorTest {
protected:
    AdminTest() {
        mAdmin = true;
        mAdminOutput = mFolder / "body.json";
        Open();
    }

    void RightTap(std::string_view path) { mDriver.Tap(path, PointerButton::Right); }
    // Both rectangles are looked up before the pointer moves, so the drop point is where the
    // target stood at the start of the drag.
    void DragOnto(std::string_view from, std::string_view to) {
        mDriver.Drag(mDriver.Find(from).rect.Centre(), mDriver.Find(to).rect.Centre());
    }
    std::shared_ptr<BodyData> Written() { return BodyData::LoadFromString(ReadFile(mAdminOutput).value_or("")); }

    TempFolder mFolder;
    // Refers into the catalogue that the creator edits, so changes made through the dialogs show
    // up here at once.
    BodyCategoryData& mEyes = mBodyData->Category(ECategoryType::Eyes);
};

TEST_F(AdminTest, EditsACategoryAndWritesTheCatalogueAfterTwentySeconds) {
    // Starts with no filter or tag lists at all, which the editor has to cope with when the first
    // tag is submitted.
    mEyes.mFilters = nullptr;
    for (const auto& option : mEyes.mBodyPartData) option->mTags = nullptr;
    RightTap("ItemEyes");
    Tap({"RenderTemplateContent/FilterItem#1", "InputTag"});
    mDriver.Type("Bright");
    Tap({"SubmitTag", "AdminTagItem#0"});
    // Drops the second row on the first, which leaves Bright ahead of the empty tag.
    DragOnto("AdminTagItem/Background#1", "AdminTagItem/Background#0");
    EXPECT_THAT(mEyes.mFilters, ElementsAre("Bright", ""));
    RightTap("ItemEyes");
    EXPECT_TRUE(mDriver.Has("BodyPartHeadItem"));
    EXPECT_EQ(mDriver.Find("FilterContent/FilterItem/Text#0").text, "Bright");

    // The star marks unsaved changes. It is still there after 19 seconds, and two more seconds
    // cross the twenty-second mark.
    mDriver.Wait(19);
    EXPECT_EQ(mDriver.Find("AdminMenu2/Save/Text").text, "*Save Data");
    mDriver.Wait(2);
    EXPECT_EQ(mDriver.Find("AdminMenu2/Save/Text").text, "Save Data");
    EXPECT_EQ(Written()->Category(ECategoryType::Eyes).mRenderTemplate, EBodyPartTemplate::Head);
}

TEST_F(AdminTest, ATagRowTakesTheRowThatItIsDroppedBeside) {
    mEyes.mFilters = std::vector<std::string>{"", "Bright", "Dark"};
    RightTap("ItemEyes");
    const Rect below = mDriver.Find("AdminTagItem#1").rect;
    // The drop point lies 1.2 widths right of the row's centre, well past its edge at 0.5, so the
    // height alone has to pick the row. Dark moves from place 2 to place 1.
    mDriver.Drag(mDriver.Find("AdminTagItem/Background#2").rect.Centre(),
                 below.Centre() + Vec2(below.Size().x * 1.2f, 0));
    EXPECT_THAT(mEyes.mFilters, ElementsAre("", "Dark", "Bright"));
}

TEST_F(AdminTest, TheOptionDialogFollowsTheChoice) {
    // Makes the two options differ, so a dialog that kept showing the previous option would be
    // noticed.
    mEyes.mBodyPartData[2]->mMale = false;
    Tap({"ItemEyes"});
    RightTap("Mask#1");
    // The toggle must land on option 1 before the choice moves on; the render mask tapped
    // afterwards belongs to option 2.
    Tap({"Female", "Mask#2"});
    EXPECT_EQ(mDriver.Find("BodyPartName").text, "Eyes:Eyes3");
    EXPECT_EQ(mDriver.Find("Male").on, false);
    Tap({"RenderMaskContent/FilterItem#1", "AdminMenu/AdminFullColors"});
    EXPECT_FALSE(mDriver.Has("AdminBodyPart"));
    EXPECT_TRUE(mDriver.Has("AdminColors"));
    EXPECT_FALSE(mEyes.mBodyPartData[1]->mFemale);
    EXPECT_TRUE(mEyes.mBodyPartData[2]->mFemale);
    EXPECT_EQ(mEyes.mBodyPartData[2]->mRenderMask, EBodyPartRenderMask::Face);
}

TEST_F(AdminTest, TheSwatchEditorMovesDeletesAndFollowsTheChoice) {
    Tap({"ItemShirt", "Mask#1", "AdminQuickColors", "Mask#2"});
    auto& swatches = mCreator->State().Choice()->mQuickColorPreset;
    // A copy that repeats each edit by hand, while swatches refers to the live list.
    std::vector<TintSet> expected = swatches;
    DragOnto("Content/ColorItem#0", "Content/ColorItem#2");
    // Moves the first of three elements to the end: a, b, c becomes b, c, a.
    std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + 3);
    RightTap("Content/ColorItem#4");
    expected.erase(expected.begin() + 4);
    Tap({"AddQuickColor"});
    expected.push_back(CurrentColor());
    Tap({"ColorClickType/Delete", "Content/ColorItem#0"});
    RightTap("ColorContent/ColorItem#0");
    // Two swatches leave the front: one by a tap in delete mode, one by a right tap on the colour
    // strip.
    expected.erase(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(swatches, expected);
    Tap({"ItemNose"});
    EXPECT_FALSE(mDriver.Has("AdminColors") || mDriver.Has("AdminQuickColors"));
}

TEST_F(AdminTest, AColourTypedOnTheWheelJoinsTheNamedSet) {
    const std::vector<Color>& skin = *mBodyData->GetFullColorSet("Skin");
    // Copied by value, because skin is the live list. This colour slips to index 0 when the first
    // one is deleted, and the later drag brings it back to index 1.
    const Color second = skin[1];
    Tap({"AdminFullColors", "ColorPickButton"});
    RightTap("FullColorContent/ColorItem#0");
    Tap({"ColorItemCustom", "ColorInput"});
    mDriver.Type("FF8000");
    EXPECT_EQ(mDriver.Find("ColorInput").text, "ff8000");
    Tap({"AdminAddFullColor"});
    EXPECT_EQ(mDriver.Object("RecentColor/Image#0").Require<Graphic>().GetColor(), Color::Hex(0xFF8000));
    DragOnto("Content/ColorItem#0", "Content/ColorItem#1");
    EXPECT_EQ(skin[1], second);
    EXPECT_EQ(skin.back(), Color::Hex(0xFF8000));
    Turn({960, 540});
    Tap({"NextBackground"});
    RightTap("ItemHair");
    // Cancelling gives up the avatar, yet the catalogue edits still reach the file.
    Tap({"ControlPanel/Cancel"});
    EXPECT_EQ(Written()->GetFullColorSet("Skin")->size(), skin.size());
}

TEST_F(AdminTest, SaysSoWhenTheCatalogueCannotBeWritten) {
    const CapturedLog log;
    // The folder in this path is not created, so writing fails and the star has to stay.
    mAdminOutput = mFolder / "missing/body.json";
    Tap({"AddQuickColor", "AdminMenu2/Save"});
    EXPECT_TRUE(mDriver.Has("MessageWindow"));
    EXPECT_EQ(mDriver.Find("AdminMenu2/Save/Text").text, "*Save Data");
}

}  // namespace
}  // namespace harvelle
