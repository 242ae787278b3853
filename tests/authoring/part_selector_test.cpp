/*
 * Taps through the page for choosing character parts and checks what its two figures then draw. A
 * dropdown is addressed by the number of its structure element, and the outcome is read from the
 * sprite renderer at that element's first path in figure 1, which the choices change, or figure 2,
 * the reference. The constructor runs three frames before a test looks anything up.
 */
#include <gmock/gmock.h>

#include "authoring/authoring_app.h"
#include "authoring/tool_page.h"
#include "foundation/records/character_structure.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/driver.h"
#include "platform/ui/rect_transform.h"
#include "support/captured_log.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;
using enum EStructureElements;

class PartSelectorTest : public testing::Test {
protected:
    PartSelectorTest() { mDriver.Frames(3); }

    static std::string DropdownOf(EStructureElements element) {
        return "CharacterPartDropdown/Dropdown#" + std::to_string(static_cast<int>(element));
    }

    // The two frames at the end let the choice reach the figure before a test reads it. For Hair,
    // option 4 is the part Hair4.
    void Choose(EStructureElements element, int option) {
        mDriver.Tap(DropdownOf(element));
        mDriver.Tap("Item#" + std::to_string(option));
        mDriver.Frames(2);
    }

    SpriteRenderer& Drawn(EStructureElements element, int character = 1) {
        const Node& rig =
            mApp.GetEngine().Root().Require("Scenes/Mini-scene-Walk/CharacterContainer" + std::to_string(character));
        return rig.Require<SpriteRenderer>(CharacterStructure::GetItemByElement(element)->SubItems[0].Path);
    }

    // Must stay above mDriver, whose initialiser takes the engine from it.
    AuthoringApp mApp{{{.size = TOOL_WINDOW_SIZE, .seed = 1}, AuthoringApp::Tool::Parts}};
    Driver mDriver{mApp.GetEngine()};
};

TEST_F(PartSelectorTest, StartsWithABareWhiteFigureBesideTheReference) {
    EXPECT_EQ(mDriver.Find(DropdownOf(Hair)).text, "Hair - None");
    EXPECT_EQ(mDriver.Find(DropdownOf(Face)).text, "Face - Chubby");
    EXPECT_EQ(RectOf(*mDriver.Object(DropdownOf(Beard)).Parent()).AnchoredPosition(), Vec2(120, 0));
    EXPECT_EQ(RectOf(*mDriver.Object(DropdownOf(Moustache)).Parent()).AnchoredPosition(), Vec2(0, -300));
    EXPECT_EQ(Drawn(Face).GetColor(), Color::White());
    EXPECT_FALSE(Drawn(Shirt).IsRunning());
    EXPECT_TRUE(Drawn(Shirt, 2).IsRunning());
    EXPECT_TRUE(Drawn(Face, 2).GetSprite());
}

TEST_F(PartSelectorTest, AChoiceReplaysTheWalkInNewColoursWithUnusedChannelsBlack) {
    // One long frame takes the walk past its end. Without it the figure would still be running,
    // and the check after the choice could not show a replay.
    mApp.GetEngine().RunFrame(60);
    mDriver.Frames(2);
    EXPECT_FALSE(Drawn(Face).IsRunning());

    const CapturedLog log;
    Choose(Hair, 4);
    EXPECT_THAT(log.Lines(), testing::Contains(R"(internal values: 4 (Body, Hair) = "Hair4")"));
    EXPECT_TRUE(Drawn(Hair).IsRunning());
    EXPECT_THAT(Drawn(Hair).GetSprite()->Name(), testing::EndsWith("/Hair4"));
    const Color hair = Drawn(Hair).GetColor();
    EXPECT_NE(hair, Color::White());

    Choose(Glasses, 1);
    const auto tints = Drawn(Glasses).GetMaterial().Tints();
    // Together with the next check this proves that channel 1 has a colour, while the unused
    // channel 2 is black.
    EXPECT_NE(tints[1], tints[2]);
    EXPECT_EQ(tints[2], Color::Black());
    EXPECT_EQ(Drawn(Hair).GetColor(), hair);
}

}  // namespace
}  // namespace harvelle
