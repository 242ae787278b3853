#pragma once

#include "foundation/records/tint_set.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class Toggle;

Template ColorItemTemplate();

/// Paints a colour disc with the first one, two or three colours of a set. Any other count changes nothing.
void ShowColors(Node& disc, const SpriteShaderTintColors& colors, int count);

/// A set that carries one colour, as a palette's swatches do.
TintSet TintSetOf(Color color);

/// Centres the content of a colour grid in its viewport and makes it high enough for `count` cells.
/// Returns the number of columns.
int FitColorGrid(Node& content, int count);
/// Puts a swatch into a cell of such a grid.
void PlaceInColorGrid(Node& swatch, int place, int columns);

/// A swatch that stands for a tint set.
class ColorItem final : public Wrapper {
public:
    ColorItem(Node& parent, TintSet colors, int colorCount);

    const TintSet& Colors() const { return mColors; }
    Toggle& GetToggle() const;

private:
    TintSet mColors;
};

}  // namespace harvelle
