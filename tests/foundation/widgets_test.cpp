/*
 * Builds widgets on a canvas, works them through a driver that presses, taps and types, and checks
 * the outcome in two ways: by the colour of a drawn pixel and by the state of components. Fades,
 * layout and animators move on with frames, so the helpers run some before they read or tap. Tests
 * that depend on exact times run the engine's frames with lengths of their own.
 */
#include "foundation/ui/widgets.h"

#include "foundation/ui/display_aids.h"
#include "foundation/ui/rect_layout_copy.h"
#include "foundation/ui/toggle_object.h"
#include "platform/animation/animator.h"
#include "platform/render/graphics.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "support/ui_test.h"

namespace harvelle {
namespace {

using namespace theme;
using namespace ui;

class WidgetTest : public UiTest {
protected:
    /// Inside the left end of an object, once it has come to rest.
    Color32 FillOf(std::string_view path) {
        // Fifteen frames let fades and scaling finish; a pixel read earlier could have a blended
        // colour.
        mDriver.Frames(15);
        const Rect rect = mDriver.Find(path).rect;
        // The sample lies 8 pixels in from the left edge and not at the centre, where a label
        // could cover the fill.
        return PixelAt(static_cast<int>(rect.min.x) + 8, static_cast<int>(rect.Centre().y));
    }
    // The toggle tests look for these three states by name, so a renamed state breaks them.
    Element AddAnimated(std::string name) {
        const std::vector<AnimatorState> states{{.name = "Normal"}, {.name = "Highlighted"}, {.name = "Disabled"}};
        return mColumn.Add(std::move(name))
            .Height(100)
            .Solid()
            .With<Animator>(std::make_shared<const std::vector<AnimatorState>>(states));
    }
    // Runs a frame before reading, so that a change made just before the call has had an update in
    // which to reach the animator.
    std::string StateOf(Element element) {
        mDriver.Frames(1);
        return element.Get<Animator>().CurrentState().name;
    }
    void Tap(std::string_view path) {
        mDriver.Frames(1);
        mDriver.Tap(path);
        // Takes the pointer away to the corner, so that a hover state cannot colour what is
        // checked next.
        mDriver.Move({1, 1});
    }

    // Built from mCanvas in a member initialiser, so the base class must have its canvas ready
    // when its constructor ends.
    Element mColumn = Element(mCanvas).Add("Column").Column(40, 40);
};

TEST_F(WidgetTest, AButtonShowsEachState) {
    const Element button = AddButton(mColumn, "Go", "Go", Tone::Primary, "Play");
    EXPECT_EQ(FillOf("Go"), ACTION.ToBytes());
    mDriver.Press(mDriver.Find("Go").rect.Centre());
    EXPECT_EQ(FillOf("Go"), BERRY.ToBytes());
    // Read after FillOf has run its frames, so the shrinking of the held button has reached its
    // end value.
    EXPECT_FLOAT_EQ(button.GetNode().Scale().x, 0.96f);
    mDriver.Release();
    EXPECT_EQ(FillOf("Go"), ACTION.ToBytes());
    button.Get<Button>().SetInteractable(false);
    EXPECT_EQ(FillOf("Go"), MIST.ToBytes());
}

TEST_F(WidgetTest, ChoicesAreExclusiveAndOnlyACheckBoxIsClearedByATap) {
    mColumn.Exclusive();
    AddChoiceTile(mColumn, "Tile", "Text", "Speech").Grow(0);
    MakeMusicRow(mColumn.Add("Row"));
    AddCheckBox(mColumn, "Check", "Own colours");
    // The second tap lands on a tile that is already chosen and must leave it chosen.
    for (const char* path : {"Tile", "Tile"}) Tap(path);
    EXPECT_EQ(FillOf("Tile"), BLUSH.ToBytes());
    EXPECT_TRUE(mDriver.Has("Tile/Tick"));

    // Check is tapped last, yet Row keeps its fill: a check box in the same column does not join
    // the exclusive choice.
    for (const char* path : {"Row", "Row", "Check"}) Tap(path);
    EXPECT_EQ(FillOf("Row"), ACTION.ToBytes());
    EXPECT_FALSE(mDriver.Has("Tile/Tick"));
    EXPECT_EQ(mDriver.Find("Check").on, true);
    Tap("Check");
    EXPECT_EQ(mDriver.Find("Check").on, false);
}

TEST_F(WidgetTest, FieldsTakeRealInput) {
    AddInput(mColumn, "Name", "Name", 3);
    AddSlider(mColumn, "Time");
    AddDropdown(mColumn, "Tags").Get<Dropdown>().SetOptions({"All", "Funny"});
    Tap("Name");
    mDriver.Type("Noora");
    // The limit of 3 passed to AddInput cuts "Noora" after its third letter.
    EXPECT_EQ(mDriver.Find("Name").text, "Noo");
    Tap("Time");
    // The tap lands in the middle of the slider, hence about 0.5. A missing value counts as 0 and
    // fails the check instead of throwing.
    EXPECT_NEAR(mDriver.Find("Time").value.value_or(0), 0.5f, 0.01f);
    // Choosing the current option closes the list too.
    for (const char* path : {"Tags", "Item#1", "Tags", "Item#1"}) Tap(path);
    // Item#1 is the second of the two options, so items count from zero.
    EXPECT_EQ(mDriver.Find("Tags").text, "Funny");
    EXPECT_FALSE(mDriver.Has("DropdownList"));
}

TEST_F(WidgetTest, AStillIsLilacUntilItsPictureHasFadedIn) {
    const Element still = AddPlayer(mColumn, "Frame/Picture");
    EXPECT_EQ(FillOf("Frame"), LILAC.ToBytes());
    const auto target = std::make_shared<RenderTexture>(Vec2i(16, 9));
    still["Picture"].Get<TextureImage>().SetTexture(target);
    // The texture is set but nothing has been drawn into it yet, so the lilac must still show.
    EXPECT_EQ(FillOf("Frame"), LILAC.ToBytes());

    DrawList picture;
    picture.Reset(target->Size(), TEAL);
    // The list holds no more than its clear colour. Drawing it gives the target its first content,
    // and that starts the fade to teal.
    Services::Get<Graphics>().Draw(picture, *target);
    EXPECT_EQ(FillOf("Frame"), TEAL.ToBytes());
}

TEST_F(WidgetTest, PlacementsFollowTheScreenAndASnapshotRestoresThem) {
    const Element box = Element(mCanvas).Add("Box").ByOrientation([](Element self, bool landscape) {
        landscape ? self.Right(200, 20) : self.At(BOTTOM_RIGHT, {20, 40}).Size(200, 100);
    });
    // Taken before the resize below, so it holds the upright placement.
    const RectLayoutCopy upright(RectOf(box));
    mDriver.Frames(1);
    EXPECT_EQ(glm::round(mDriver.Find("Box").rect.min), Vec2(430, 890));
    mDriver.Resize({1080, 540});
    mDriver.Frames(1);
    // In landscape the box spans the height less a margin of 20 at both ends: 540 - 40 = 500.
    EXPECT_EQ(glm::round(mDriver.Find("Box").rect.Size()), Vec2(200, 500));
    upright.SaveTo(RectOf(box));
    // The upright placement on the wide screen: 1080 - 20 - 200 = 860 across and 540 - 40 - 100 =
    // 400 down.
    EXPECT_EQ(glm::round(mDriver.Find("Box").rect.min), Vec2(860, 400));
}

TEST_F(WidgetTest, AToggleThatIsOnStaysHighlightedUnlessDisabled) {
    const Element toggle = AddAnimated("Toggle").With<ToggleSwapTint>();
    EXPECT_EQ(StateOf(toggle), "Normal");
    Tap("Toggle");
    EXPECT_EQ(StateOf(toggle), "Highlighted");
    // The toggle is still on here, so this shows that being disabled outranks being on.
    toggle.Get<Toggle>().SetInteractable(false);
    EXPECT_EQ(StateOf(toggle), "Disabled");
    toggle.Get<Toggle>().SetInteractable(true);
    toggle.Get<Toggle>().SetOn(false);
    EXPECT_EQ(StateOf(toggle), "Normal");
}

TEST_F(WidgetTest, ObjectsAndTintsFollowAToggle) {
    const Element toggle = AddAnimated("Toggle").With<Toggle>().With<ToggleObject>().With<ToggleObjectAnim>();
    toggle.Get<ToggleObject>().NormalState = toggle.Add("Off").GetNode();
    toggle.Get<ToggleObject>().SelectedState = toggle.Add("On").GetNode();
    toggle.Get<Toggle>().SetColors({.selected = SUN});
    const Element tinted = toggle.Nest("Highlighted/Tinted").Filled(WHITE);
    // The first tap switches the toggle on and the second switches it off; both rounds check the
    // animator, the colour and which of the two objects is shown.
    for (const bool on : {true, false}) {
        Tap("Toggle");
        EXPECT_EQ(StateOf(toggle), on ? "Highlighted" : "Normal");
        EXPECT_EQ(toggle.Get<Toggle>().Colors().normal, on ? SUN : WHITE);
        EXPECT_EQ(mDriver.Has("On"), on);
        EXPECT_NE(mDriver.Has("Off"), on);
    }
    // The loop has left the toggle off, so the highlight now comes from the tint of the nested
    // object and not from the toggle.
    tinted.Tint(CORAL);
    EXPECT_EQ(StateOf(toggle), "Highlighted");
}

TEST_F(WidgetTest, ASpinnerTurnsByTimeAndAFixedObjectUndoesItsReferencesScale) {
    Node& object = mColumn.Add("Object").With<LoadingAnimation>().With<AutoScaleFix>();
    object.Require<AutoScaleFix>().ReferenceDeScale = mColumn.GetNode();
    mColumn.GetNode().SetScale({4, 0});
    // Three unequal frames add up to half a second, so a turn counted by frames would not pass for
    // one measured in time.
    for (const double seconds : {0.25, 0.05, 0.2}) mEngine.RunFrame(seconds);
    EXPECT_NEAR(object.Rotation(), 5, 1e-3);
    // Across, 1 / 4 = 0.25 undoes the scale. Zero has no inverse, so the other axis gets 1.
    EXPECT_EQ(object.Scale(), Vec2(0.25f, 1));
}

TEST_F(WidgetTest, ThePointersRingGrowsEndsAndStartsAgainWhileHeld) {
    const Element marker = Element(mCanvas).Add("Marker");
    Node& ring = marker.Add("Ring");
    marker.With<PointerIndicator>(ring, mCanvas);
    mDriver.Press({100, 60});
    EXPECT_EQ(RectOf(marker).AnchoredPosition(), Vec2(100, 900 - 1920));
    EXPECT_EQ(ring.Scale().x, 0);
    mEngine.RunFrame(0.15);
    // Half size after 0.15 seconds fits a growth of 0.3; the next 0.16 make 0.31 and so pass its
    // end.
    EXPECT_NEAR(ring.Scale().x, 0.5f, 1e-3);
    mEngine.RunFrame(0.16);
    EXPECT_FALSE(ring.IsActive());
    // Nothing has released the pointer, so one more frame starts the ring again.
    mDriver.Frames(1);
    EXPECT_TRUE(ring.IsActive());
}

}  // namespace
}  // namespace harvelle
