/*
 * Checks rectangles, canvas scaling, automatic layout and clipping on a canvas of 1080 x 1920
 * units, shown at half size in a window of 540 x 960 pixels. Most expectations are exact numbers
 * that follow from anchors, offsets, padding and spacing. Layout and pixels are read after a frame
 * or an explicit rebuild.
 */
#include "platform/ui/layout.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/ui_test.h"

namespace harvelle {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARectanglesValuesAgreeAlsoWhileItIsInactive) {
    RectTransform& rect = RectOf(AddRect(mCanvas, "Panel"));
    rect.GetNode().SetActive(false);
    rect.SetPivot({0, 1});
    rect.Span({0, 0.5f}, {1, 1}, {40, 10}, {-60, -20});
    // The anchors span 1080 x 960 units, less 100 and 30 for the offsets. With the canvas centred
    // on the origin, the top left pivot lies at (-540 + 40, 960 - 20).
    EXPECT_EQ(rect.Size(), Vec2(980, 930));
    EXPECT_EQ(rect.SizeDelta(), Vec2(-100, -30));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(40, -20));
    EXPECT_EQ(rect.GetNode().Position(), Vec2(-500, 940));
    rect.SetOffsetMin({0, 0});
    rect.GetNode().SetPosition({-530, 940});
    // Clearing the lower offset put the left edge at -540, so the move to -530 shifts both sides
    // by 10, and -60 becomes -50.
    EXPECT_EQ(rect.OffsetMax(), Vec2(-50, -20));
    EXPECT_LT(glm::length(rect.ScreenToLocal({5, 950})), 0.01f);
}

TEST_F(LayoutTest, TheCanvasKeepsItsWorldHeightInBothOrientations) {
    const double portrait = mCanvas.WorldMatrix().MaxScale();
    mDriver.Resize({960, 540});
    mCanvas.Require<Canvas>().SetScaling({1920, 1080}, 1);
    EXPECT_EQ(RectOf(mCanvas).Size(), Vec2(1920, 1080));
    // The same world height is now divided into 1080 units instead of 1920, so each unit is 16/9
    // as large.
    EXPECT_NEAR(mCanvas.WorldMatrix().MaxScale() / portrait, 16.0 / 9, 1e-5);
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsTextAndShrinksWhatMayShrink) {
    Node& column = AddRect(mCanvas, "Column");
    RectOf(column).Pin({0, 1}, {0, 0}, {400, 0});
    column.Add<StackLayout>(StackLayout::Settings{.spacing = 10, .padding = 20});
    auto& fitter = column.Add<ContentFitter>(ContentFitter::Sides::Height);
    auto& label = AddRect(column, "Text").Add<Label>(TextStyle{.size = 40, .wrap = true}, "One");
    label.GetNode().Add<LayoutElement>(LayoutElement::Settings{.shrink = true});
    Node& row = AddRect(column, "Row");
    row.Add<StackLayout>(StackLayout::Settings{.axis = StackLayout::Axis::Horizontal, .spacing = 20});
    AddRect(row, "Fixed").Add<LayoutElement>(LayoutElement::Settings{.width = 100, .height = 80});
    AddRect(row, "Rest").Add<LayoutElement>(LayoutElement::Settings{.grow = 1});
    mDriver.Frames(1);
    // Padding 40, spacing 10 and the row's 80 leave 50 for one line of text. Across, 400 - 40 -
    // 100 - 20 = 240 remain for "Rest".
    EXPECT_EQ(RectOf(column).Size().y, 180);
    EXPECT_EQ(RectOf(row.Require("Rest")).Size(), Vec2(240, 80));

    label.SetText("One two three four five six seven eight");
    RebuildLayout(column);
    // The text now takes three lines, 150 instead of 50.
    EXPECT_EQ(RectOf(column).Size().y, 280);
    fitter.limit.y = 200;
    RebuildLayout(column);
    // Under the limit, 200 - 130 = 70 remain for the label, the only child that may shrink.
    EXPECT_NEAR(label.GetRect().Size().y, 70, 0.01);
}

TEST_F(LayoutTest, ClippingHidesAndShieldsWhatLiesOutside) {
    Node& frame = AddRect(mCanvas, "Frame");
    RectOf(frame).Pin({0, 1}, {100, -100}, {400, 400});
    frame.Add<Clipper>(100.f);
    Node& picture = AddRect(frame, "Picture");
    RectOf(picture).SetSizeDelta({200, 200});
    picture.Add<Image>(Color::Black());
    mDriver.Frames(1);
    // The frame's top edge is at pixel 50, between these two rows. (55, 55) is inside the frame's
    // rectangle but cut off by its rounded corner.
    EXPECT_EQ(PixelAt(150, 52).r, 0);
    EXPECT_EQ(PixelAt(150, 48).r, 255);
    EXPECT_EQ(PixelAt(55, 55).r, 255);
    // Hit tests count y from the bottom of the window, pixels from the top.
    EXPECT_EQ(mCanvas.Require<Canvas>().HitTest({150, 960 - 52}), &picture);
    EXPECT_EQ(mCanvas.Require<Canvas>().HitTest({150, 960 - 48}), nullptr);
}

}  // namespace
}  // namespace harvelle
