#pragma once

#include "creator/color_item.h"
#include "foundation/records/body_data.h"
#include "platform/scene/event.h"

namespace harvelle {

/// The palette: a grid of colours for each tint channel, each beginning with the cell that opens the colour wheel.
class FullColorDialog final : public Wrapper {
public:
    explicit FullColorDialog(Node& panel);

    /// Builds the grids of one to three channels, with nothing marked yet.
    void SetColors(const std::vector<ColorList>& lists);
    void SetPreviewColor(const SpriteShaderTintColors& colors);
    /// Marks each channel's colour. A swatch that this switches on reports itself as if it were tapped.
    void UpdateSelectedColors(const SpriteShaderTintColors& colors);

    /// With the channel; a null set asks for the wheel.
    Event<const TintSet&, int> ColorSelected;
    /// With the channel and the index in its list.
    Event<size_t, size_t> RightClicked;

private:
    void BuildGrid(size_t count, size_t channel, const std::vector<Color>& colors);
    Node& ContentOf(size_t count, size_t channel) const;

    std::vector<std::vector<ColorItem*>> mColorItems;  // by channel; owned by their objects
};

}  // namespace harvelle
