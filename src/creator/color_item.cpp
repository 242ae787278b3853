/*
 * Makes the round swatches that show tint sets and arranges them in a grid of square cells. A grid
 * is sized first with FitColorGrid, whose column count then goes to PlaceInColorGrid for each
 * swatch; a single row can pass its own length instead.
 */
#include "creator/color_item.h"

#include <fmt/core.h>

#include "creator/creator_layout.h"
#include "foundation/ui/widgets.h"

namespace harvelle {

using creator_layout::COLOR_CELL;

Template ColorItemTemplate() {
    return {"ColorItem", [](Node& root) { ui::MakeSwatch(root).Solid(Vec2((COLOR_CELL - theme::SWATCH_SIZE) / 2)); }};
}

// The disc has separate parts for one, two and three colours. Just the part that matches the count
// is shown, and its wedges take the set's channels in order.
void ShowColors(Node& disc, const SpriteShaderTintColors& colors, int count) {
    if (count < 1 || count > SpriteShaderTintColors::CHANNEL_COUNT) return;
    const ui::Element self = disc;
    self["Image"].Tint(colors.ColorR).Shown(count == 1);
    for (const int wedges : {2, 3}) {
        const ui::Element group = self[fmt::format("Color{}", wedges)].Shown(count == wedges);
        for (int channel = 0; channel < wedges; ++channel)
            group[fmt::format("Image{}", channel + 1)].Tint(colors[channel]);
    }
}

TintSet TintSetOf(Color color) {
    return MakeTintSet(color, Color::White(), Color::White());
}

// The top edge stays and the bottom one moves. In a viewport 400 wide, 7 swatches get 3 columns
// with margins of 5, and (7 + 2) / 3 = 3 rows, 390 high.
int FitColorGrid(Node& content, int count) {
    const float width = RectOf(*content.Parent()).Size().x;
    const int columns = creator_layout::ColorColumns(width);
    const int rows = (count + columns - 1) / columns;
    const float margin = (width - COLOR_CELL * static_cast<float>(columns)) / 2;
    RectTransform& rect = RectOf(content);
    const float top = rect.OffsetMax().y;
    rect.SetOffsets({margin, top - COLOR_CELL * static_cast<float>(rows)}, {-margin, top});
    return columns;
}

void PlaceInColorGrid(Node& swatch, int place, int columns) {
    const Vec2 cell = Vec2(place % columns, place / columns) * COLOR_CELL;
    ui::Element(swatch).At(ui::TOP_LEFT, cell + (COLOR_CELL - theme::SWATCH_SIZE) / 2, Vec2(theme::SWATCH_SIZE));
}

ColorItem::ColorItem(Node& parent, TintSet colors, int colorCount)
    : Wrapper(ColorItemTemplate(), parent), mColors(std::move(colors)) {
    // The parameter has been moved from by now, so the member is read. The set must not be null.
    ShowColors(GetNode(), *mColors, colorCount);
}

Toggle& ColorItem::GetToggle() const {
    return GetNode().Require<Toggle>();
}

}  // namespace harvelle
