/*
 * Works out sizes, gaps and scroll positions for the creator from the room available, without
 * touching any node. OptionGrid fixes its rows, side and gaps once in its constructor, and its
 * other methods derive positions from them, so a resized viewport needs a new grid. The clamps
 * keep sizes usable when the room is tiny or not yet known.
 */
#include "creator/creator_layout.h"

#include <algorithm>
#include <cmath>

namespace harvelle::creator_layout {
namespace {

constexpr float GRID_EDGE = 2;

int HowManyFit(float room, float each) {
    return static_cast<int>(std::floor(room / each));
}

}  // namespace

// A viewport 800 wide holds 5 slots of at least 150, so the spacing is 750 / 5 - 100 = 50.
float CategorySpacing(float viewportWidth) {
    constexpr float LEAST_SLOT = 150, MARGIN = 50;
    const auto slots = static_cast<float>(std::max(HowManyFit(viewportWidth, LEAST_SLOT), 1));
    return std::max((viewportWidth - MARGIN) / slots - CATEGORY_BUTTON, 0.f);
}

// With a viewport of 900 and a spacing of 50, the bounds are 297 and 594 and a step is 150. Button
// 7 beyond the right bound makes the strip start at 7 - 3 = 4, which puts it at 450.
std::optional<int> CategoryToScrollTo(int selected, float x, float viewportWidth, float spacing) {
    const float left = 0.33f * viewportWidth, right = 0.66f * viewportWidth, step = spacing + CATEGORY_BUTTON;
    if (x > right) return std::max(selected - HowManyFit(right, step), 0);
    if (x < left) return std::max(selected - HowManyFit(left, step) - 1, 0);
    return std::nullopt;
}

OptionGrid::OptionGrid(Vec2 viewport) {
    constexpr float FULL_SIDE = 300, LEAST_SIDE = 40;
    rows = std::max(HowManyFit(viewport.y, FULL_SIDE), 1);
    side = std::clamp(viewport.y, LEAST_SIDE, FULL_SIDE);
    gap.y = (viewport.y - static_cast<float>(rows) * side) / static_cast<float>(rows + 1);

    const float width = viewport.x - 2 * GRID_EDGE;
    const float columns = std::floor(width / side);
    const float fraction = width / side - columns;
    // With sides of 300, a width of 870 fits 2.9 columns; a gap of (870 - 750) / 2 = 60 pushes the
    // third out until half of it shows. The next line handles a sliver instead: 930 fits 3.1, and
    // a gap of 90 leaves two and a half.
    if (columns >= 2 && fraction > 0.66f) gap.x = (width - (columns + 0.5f) * side) / columns;
    if (columns >= 3 && fraction < 0.33f) gap.x = (width - (columns - 0.5f) * side) / (columns - 1);
}

// Places run down each column first: with 2 rows, place 5 is in column 2, row 1. The extra gap
// leaves room above the top row.
Vec2 OptionGrid::Position(int place) const {
    const Vec2 corner = Vec2(place / rows, place % rows) * (side + gap) + GRID_EDGE;
    return {corner.x, -corner.y - gap.y};
}

float OptionGrid::OffsetToShow(int place, float viewportWidth) const {
    if (Position(place).x + side <= viewportWidth) return 0;
    // The column before the chosen one starts the view, so that the choice is seen with what comes before it.
    const int column = place / rows;
    return static_cast<float>(column - 1) * (side + gap.x);
}

float OptionGrid::ContentWidth(int count) const {
    const int columns = (count + rows - 1) / rows;
    return 2 * GRID_EDGE + (side + gap.x) * static_cast<float>(columns);
}

float PreviewSide(float room) {
    return std::clamp(room, 100.f, 1400.f) - 50;
}

// For a side of 1000 and a height of 856, the picture may be 720 / 0.9 = 800 wide, so each side
// gives up 100. The inset is never more than a quarter of the side.
float PreviewInset(float side, float roomHeight) {
    constexpr float CONTROLS = 136, FIGURE_SHARE = 0.9f;
    return (side - std::clamp((roomHeight - CONTROLS) / FIGURE_SHARE, side / 2, side)) / 2;
}

float WheelSide(Vec2 panel) {
    return std::clamp(std::min(panel.y - 100, panel.x - 10), 50.f, 512.f);
}

int ColorColumns(float width) {
    return std::max(HowManyFit(width, COLOR_CELL), 1);
}

}  // namespace harvelle::creator_layout
