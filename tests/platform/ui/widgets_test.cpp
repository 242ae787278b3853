/*
 * Drives widgets on a canvas with simulated pointer and keyboard input, then checks pixels, values
 * and the order of the events raised. Small builders make image boxes and scrolling lists, to
 * which the tests add the widget they are about. Handlers append to one shared list of strings, so
 * a single comparison shows both what was raised and what was not. Sizes are in canvas units but
 * the pointer moves in screen pixels, two units to a pixel here: a press at x 50 lies 100 units
 * into a box 400 wide.
 */
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
#include "support/ui_test.h"

namespace harvelle {
namespace {

using testing::ElementsAre;

/// A box at `top` units from its parent's top left.
Node& Box(Node& parent, std::string name, float top = 0, Vec2 size = {400, 100}) {
    Node& box = AddRect(parent, std::move(name));
    RectOf(box).Pin({0, 1}, {0, -top}, size);
    box.Add<Image>();
    return box;
}

// The content spans the top edge of its viewport and has its pivot there, so rows added to the
// stack make it grow downwards and the first row stays in place at offset 0.
ScrollView& MakeList(Node& list) {
    Node& viewport = AddRect(list, "Viewport");
    viewport.Add<Clipper>();
    Node& content = AddRect(viewport, "Content");
    content.Add<StackLayout>(StackLayout::Settings{});
    content.Add<ContentFitter>(ContentFitter::Sides::Height);
    RectOf(content).Span({0, 1}, {1, 1}).SetPivot({0, 1});
    return list.Add<ScrollView>(RectOf(content), ScrollView::Axis::Vertical);
}

class WidgetsTest : public UiTest {
protected:
    Button& AddButton(Node& parent, const std::string& name) {
        auto& button = Box(parent, name).Add<Button>();
        // The handler copies the name, since the parameter is gone by the time a click comes.
        button.Clicked.Add(mCanvas, [this, name] { mHeard.push_back(name); });
        return button;
    }

    std::vector<std::string> mHeard;
};

TEST_F(WidgetsTest, AButtonClicksOnlyForAWholeLeftClickWhileUsableAndUncovered) {
    Button& button = AddButton(mCanvas, "Go");
    button.SetTargetGraphic(button.GetNode().Require<Image>());
    button.SetColors({.pressed = Color::Black(), .fadeDuration = 0});
    mDriver.Press({50, 20});
    EXPECT_EQ(PixelAt(50, 20).r, 0);
    // At 300 pixels the pointer is far below the box, so this release must not count as a click.
    // The right button and the disabled button must add nothing either.
    mDriver.Move({50, 300});
    mDriver.Release();
    mDriver.Tap("Go", PointerButton::Right);
    button.SetInteractable(false);
    mDriver.Tap("Go");
    button.SetInteractable(true);
    // The cover has the same place and size and comes later among the siblings, so it takes the
    // pointer. The driver throws instead of tapping the wrong node.
    Node& cover = Box(mCanvas, "Cover");
    EXPECT_THROW(mDriver.Tap("Go"), std::runtime_error);
    EXPECT_THAT(mHeard, ElementsAre());

    cover.Destroy();
    // Destroys the button from inside its own click event, after the handler that AddButton
    // registered first. The event has to survive the loss of its owner.
    button.Clicked.Add(mCanvas, [&] { button.GetNode().Destroy(); });
    mDriver.Tap("Go");
    EXPECT_THAT(mHeard, ElementsAre("Go"));
    EXPECT_FALSE(mDriver.Has("Go"));
}

TEST_F(WidgetsTest, TogglesNotifyAlikeFromClicksAndCode) {
    auto& group = mCanvas.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (const std::string name : {"A", "B"}) {
        toggles.push_back(&Box(mCanvas, name, 100.f * static_cast<float>(toggles.size())).Add<Toggle>());
        toggles.back()->SetGroup(group);
        toggles.back()->ValueChanged.Add(mCanvas, [this, name](bool on) { mHeard.push_back(name + (on ? "+" : "-")); });
    }
    mDriver.Tap("A");
    // A second tap switches the toggle off again, so the group allows a state with none on.
    mDriver.Tap("A");
    toggles[1]->SetOn(true);
    // Setting the state it already has must raise nothing, hence a single "B+" below.
    toggles[1]->SetOn(true);
    toggles[1]->SetOn(false);
    EXPECT_THAT(mHeard, ElementsAre("A+", "A-", "B+", "B-"));
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndABarItsPercent) {
    Node& track = Box(mCanvas, "Slider");
    auto& fill = RectOf(AddRect(track, "Fill"));
    const auto& slider = track.Add<Slider>(RectOf(AddRect(track, "Handle")), &fill);
    mDriver.Press({50, 20});
    EXPECT_NEAR(slider.Value(), 0.25, 1e-4);
    // The pointer leaves the track on every side while held. The slider still follows it and stops
    // at its maximum, which makes the fill the full 400 wide.
    mDriver.Move({500, 400});
    mDriver.Release();
    EXPECT_EQ(fill.Size().x, 400);
    // The bar takes over the same fill rectangle: 30 percent of 400 is 120.
    track.Add<ProgressBar>(fill).SetPercent(30);
    EXPECT_NEAR(fill.Size().x, 120, 0.01);
}

TEST_F(WidgetsTest, AListScrollsByDragInertiaAndWheelWithoutClickingItsRows) {
    ScrollView& view = MakeList(Box(mCanvas, "List", 0, {400, 500}));
    for (int i = 0; i < 40; ++i) AddButton(view.Content().GetNode(), "Row");
    mDriver.Frames(1);
    // The drag covers 100 pixels, which is 200 units. Inertia must then carry the list beyond 400
    // before it comes to rest.
    mDriver.Drag({50, 200}, {50, 100});
    EXPECT_GE(view.Offset(), 200);
    mDriver.Frames(200);
    const float rest = view.Offset();
    EXPECT_GT(rest, 400);
    // One wheel step moves 150 units back towards the start.
    mEngine.GetInput().TurnWheel({0, 1});
    mDriver.Frames(30);
    EXPECT_NEAR(view.Offset(), rest - 150, 0.1);
    EXPECT_THAT(mHeard, ElementsAre());

    // The 40 rows of 100 make 4000 units and the list shows 500, so 3500 is the furthest offset.
    // The tap brings its row into view before it clicks.
    mDriver.Tap("Row");
    EXPECT_NEAR(view.Offset(), 3500, 0.1);
    EXPECT_THAT(mHeard, ElementsAre("Row"));

    view.GetNode().Add<ScrollSnap>().MoveTo(3, false, 0.3f);
    mDriver.Frames(20);
    EXPECT_NEAR(view.Offset(), 300, 0.1);
    // The drag of 37 pixels moves 74 units and so ends between two rows. The check accepts any
    // multiple of 100, whichever row it settles on.
    mDriver.Drag({50, 200}, {50, 163});
    mDriver.Frames(200);
    EXPECT_NEAR(std::remainder(view.Offset(), 100), 0, 0.1);
}

TEST_F(WidgetsTest, ADropdownChoosesFromALongListAndClosesBesideIt) {
    Node& box = Box(mCanvas, "Filter");
    auto& dropdown = box.Add<Dropdown>(box.Add<Label>(TextStyle{}),
                                       Dropdown::Looks{{"List", MakeList}, {"Item", [](Node& item) {
                                                                                item.Add<Toggle>();
                                                                                item.Add<Label>(TextStyle{});
                                                                            }}});
    std::vector<std::string> options(80);
    std::ranges::generate(options, [i = 0]() mutable { return std::to_string(i++); });
    dropdown.SetOptions(options);
    dropdown.ValueChanged.Add(mCanvas, [&](int value) { mHeard.push_back(options[value]); });
    mDriver.Tap("Filter");
    // Row 70 of 80 is far outside the visible part, so the list has to scroll before it can be
    // tapped.
    mDriver.Tap("Item#70");
    mDriver.Tap("Filter");
    // A drag without distance is a press and release in one spot, here well outside the box and
    // its list.
    mDriver.Drag({500, 500}, {500, 500}, 1);
    EXPECT_FALSE(mDriver.Has("Item"));
    EXPECT_THAT(mHeard, ElementsAre("70"));
    EXPECT_EQ(mDriver.Find("Filter").text, "70");
}

TEST_F(WidgetsTest, AnInputEditsByCodePointsWithinItsLimit) {
    Node& box = Box(mCanvas, "Name");
    auto& label = AddRect(box, "Text").Add<Label>(TextStyle{.align = TextAlign::Left});
    auto& hint = AddRect(box, "Placeholder").Add<Label>(TextStyle{}, "Name");
    auto& field = box.Add<TextInput>(label, &hint, Color::Black());
    field.SetCharacterLimit(6);
    Input& input = mEngine.GetInput();
    EXPECT_THROW(mDriver.Type("x"), std::runtime_error);
    mDriver.Tap("Name");
    // The accented letter, the thumb, its skin tone, the line break turned into a space, "a" and
    // "b" make six code points. The rest is cut off.
    mDriver.Type("é👍🏽\nabcdef");
    EXPECT_EQ(field.Text(), "é👍🏽 ab");
    EXPECT_FALSE(hint.IsEnabled());

    // Delete removes the thumb together with its skin tone, although they are two code points for
    // the limit.
    for (const char* key : {"Home", "Right", "Delete"}) mDriver.Key(key);
    EXPECT_EQ(field.Text(), "é ab");
    // Text still being composed appears in the label at the caret, before EnterText puts the final
    // character there.
    input.Compose("ni");
    EXPECT_EQ(label.Text(), "éni ab");
    input.EnterText("你");
    // Selects from the caret to the end, so the cut takes " ab" and the paste at the start puts it
    // before the two remaining characters.
    input.PressKey({.name = "End", .shift = true});
    input.PressKey({.name = "X", .control = true});
    mDriver.Key("Home");
    input.PressKey({.name = "V", .control = true});
    EXPECT_EQ(field.Text(), " abé你");

    mDriver.Drag({1, 25}, {190, 25});
    mDriver.Key("Backspace");
    EXPECT_EQ(field.Text(), "");
    EXPECT_TRUE(hint.IsEnabled());
    mDriver.Drag({500, 500}, {500, 500}, 1);
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(WidgetsTest, AModalWindowShowsOnceOpenAndRaisesItsButtons) {
    auto& modal =
        mCanvas
            .Instantiate(
                {"Dialog",
                 [](Node& root) {
                     root.Add<Image>(Color::Black());
                     // The test never connects this button to the window, so ModalWindow has to
                     // find it among the nodes below its root. They exist by then, as the window
                     // is added last.
                     Box(AddRect(AddRect(AddRect(root, "Content"), "Content"), "ConfirmButtons"), "Next").Add<Button>();
                     root.Add<ModalWindow>();
                 }})
            .Require<ModalWindow>();
    modal.Confirmed.Add(mCanvas, [&] { modal.Close(); });
    mDriver.Frames(1);
    EXPECT_EQ(PixelAt(300, 300).r, 255);
    modal.Open();
    mDriver.Frames(15);
    EXPECT_EQ(PixelAt(300, 300).r, 0);
    mDriver.Tap("Next");
    EXPECT_FALSE(modal.IsOpen());
    EXPECT_EQ(PixelAt(300, 300).r, 255);
}

}  // namespace
}  // namespace harvelle
