#pragma once

#include <optional>

#include "foundation/ui/theme.h"
#include "platform/scene/geometry.h"

/// The arithmetic of the creator's layout, in canvas units.
namespace harvelle::creator_layout {

inline constexpr float CATEGORY_BUTTON = 100;
/// The room that one swatch takes.
inline constexpr float COLOR_CELL = 130;

/// Between category buttons, so that a whole number of them fills the strip.
float CategorySpacing(float viewportWidth);
/// The button that the strip should start with so that the selected one, which shows at `x`, is in its middle
/// third; nothing when it is there already.
std::optional<int> CategoryToScrollTo(int selected, float x, float viewportWidth, float spacing);

/// Thumbnails fill the grid's height column by column, and half a column shows at its right edge.
struct OptionGrid {
    explicit OptionGrid(Vec2 viewport = {});

    /// Of a thumbnail's top left corner, y upwards.
    Vec2 Position(int place) const;
    float ContentWidth(int count) const;
    /// Where to scroll for a thumbnail to show: nowhere while it shows from the start, else by whole columns, with
    /// the one before it in view, so that the cut column at the right still says that there is more.
    float OffsetToShow(int place, float viewportWidth) const;

    int rows;
    float side;
    Vec2 gap{0};
};

/// Above and below the controls over the preview.
inline constexpr float CONTROLS_MARGIN = 24;
/// How far the figure stands above the bottom in landscape, where the name field lies under its feet.
inline constexpr float LANDSCAPE_FLOOR = theme::BUTTON_HEIGHT + 2 * CONTROLS_MARGIN;

/// `room` is the panel's height in portrait and its width in landscape.
float PreviewSide(float room);
/// How much narrower, on either side, the picture must be for the figure's head to stay below the controls.
float PreviewInset(float side, float roomHeight);
float WheelSide(Vec2 panel);
/// At least one.
int ColorColumns(float width);

}  // namespace harvelle::creator_layout
