/*
 * Checks the arithmetic of the creator's layout and colour disc with plain numbers, without a
 * window. The layout tests cover the option grid, scrolling and panel sizes; the disc tests cover
 * the mapping between points, colours and hexadecimal text.
 */
#include <gmock/gmock.h>

#include "creator/color_disc.h"
#include "creator/creator_layout.h"

namespace harvelle {
namespace {

using namespace creator_layout;

TEST(CreatorLayoutTest, TheGridFillsItsHeightAndShowsHalfAColumn) {
    struct Case {
        Vec2 viewport;
        int rows;
        float side;
        Vec2 gap;
    };
    // In the first case three rows of 300 leave 100 units of height, shared by four gaps of 25. In
    // the second, 1204 less a margin of 4 and three and a half columns of 300 leaves 150, or 50
    // for each of three gaps.
    for (const auto& [viewport, rows, side, gap] : std::vector<Case>{
             {{1084, 1000}, 3, 300, {0, 25}},
             {{1204, 600}, 2, 300, {50, 0}},
             {{1114, 600}, 2, 300, {20, 0}},
             {{500, 250}, 1, 250, {0, 0}},
             {{0, 40}, 1, 40, {0, 0}},
         }) {
        const OptionGrid grid(viewport);
        EXPECT_EQ(std::tuple(grid.rows, grid.side, grid.gap), std::tuple(rows, side, gap)) << viewport.x;
    }
    const OptionGrid grid({1204, 1000});
    EXPECT_EQ(grid.Position(0), Vec2(2, -27));
    // With three rows, option 4 is in column 1, row 1: 2 + 350 across and 27 + 325 down.
    EXPECT_EQ(grid.Position(4), Vec2(352, -352));
    EXPECT_EQ(grid.ContentWidth(0), 4);
    EXPECT_EQ(grid.ContentWidth(4), 704);
    // Three whole columns and half of the fourth: the third shows from the start, any later one after a whole column.
    EXPECT_THAT((std::array{grid.OffsetToShow(8, 1204), grid.OffsetToShow(9, 1204), grid.OffsetToShow(12, 1204)}),
                testing::ElementsAre(0, 700, 1050));
}

TEST(CreatorLayoutTest, StripPreviewAndWheelKeepTheirBounds) {
    EXPECT_NEAR(CategorySpacing(1000), 58.33, 0.01);
    EXPECT_EQ(CategorySpacing(10), 0);
    EXPECT_EQ(CategoryToScrollTo(9, 700, 1000, 50), 5);
    // No value means that the category is in view already and the strip stays put.
    EXPECT_EQ(CategoryToScrollTo(9, 500, 1000, 50), std::nullopt);
    EXPECT_EQ(CategoryToScrollTo(9, 100, 1000, 50), 6);
    EXPECT_EQ(CategoryToScrollTo(1, 100, 1000, 50), 0);
    EXPECT_THAT((std::array{PreviewSide(2000), PreviewSide(800)}), testing::ElementsAre(1350, 750));
    EXPECT_THAT((std::array{WheelSide({900, 900}), WheelSide({900, 400}), WheelSide({210, 900})}),
                testing::ElementsAre(512, 300, 200));
    // Even a strip too narrow for one swatch keeps a column, so the count is not zero.
    EXPECT_EQ(ColorColumns(20), 1);
}

TEST(ColorDiscTest, HueRunsClockwiseFromRedAtTheLeft) {
    // The disc has its centre at (256, 256) and a radius of 250, with y running upwards. The last
    // pixel lies 125 from the centre, half the radius, and so has half the saturation.
    const std::vector<std::pair<Vec2i, std::string>> pixels{{{256, 256}, "ffffff"}, {{6, 256}, "ff0000"},
                                                            {{256, 506}, "80ff00"}, {{506, 256}, "00ffff"},
                                                            {{256, 6}, "8000ff"},   {{131, 256}, "ff8080"}};
    for (const auto& [pixel, hex] : pixels) EXPECT_EQ(color_disc::ToHex(color_disc::PixelAt(pixel)), hex);
    EXPECT_EQ(color_disc::PixelAt({5, 256}).a, 0);
    EXPECT_EQ(color_disc::PointOf(Color::Hex(0xFF0000), 500), Vec2(10, 250));
    // The point is held at the rim, 240 from the centre, and its x loses the fraction.
    EXPECT_EQ(color_disc::PickedPoint({250.7f, 900}, 500), Vec2(250, 490));
    const Color teal = Color::Hex(0x17897F);
    EXPECT_NEAR(ToHsv(color_disc::ColorAt(color_disc::PointOf(teal, 400), 400)).hue, ToHsv(teal).hue, 0.005);
}

TEST(ColorDiscTest, ReadsExactlySixHexadecimalDigits) {
    // One blank may stand for the leading zero of a pair, so " a" reads as 0A. Two blanks, a sign
    // or a wrong length are refused.
    EXPECT_EQ(color_disc::FromHex("FF80 a"), Color::Hex(0xFF800A));
    for (const char* text : {"FF800", "FF80000", "GG8000", "-18000", "  8000"})
        EXPECT_FALSE(color_disc::FromHex(text)) << text;
}

}  // namespace
}  // namespace harvelle
