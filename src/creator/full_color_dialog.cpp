/*
 * Fills the palette's grids with swatches and reports which one is picked. The constructor
 * connects the fixed cells that ask for the wheel; SetColors then shows one tab and spawns a
 * swatch per colour. SetColors has to come before SetPreviewColor and UpdateSelectedColors, which
 * take the number of channels from mColorItems.
 */
#include "creator/full_color_dialog.h"

#include <fmt/core.h>

#include "creator/toggle_clicker.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/toggle.h"

namespace harvelle {
namespace {

constexpr size_t MOST_CHANNELS = SpriteShaderTintColors::CHANNEL_COUNT;

}  // namespace

FullColorDialog::FullColorDialog(Node& panel) : Wrapper(panel) {
    for (size_t count = 1; count <= MOST_CHANNELS; ++count) {
        for (size_t channel = 0; channel < count; ++channel) {
            // The custom cells are part of the template and outlast each rebuild, so they are
            // connected once, in all six selectors.
            ContentOf(count, channel).Require<Button>("ColorItemCustom").Clicked.Add(*this, [this, channel] {
                ColorSelected(nullptr, static_cast<int>(channel));
            });
        }
    }
}

void FullColorDialog::SetColors(const std::vector<ColorList>& lists) {
    // The old swatches are deleted before their pointers are dropped, as nothing else here keeps
    // track of them.
    for (const auto& items : mColorItems) {
        for (ColorItem* item : items) item->Delete();
    }
    // Lists beyond the third are ignored, and an empty vector leaves every tab hidden.
    const size_t count = std::min(lists.size(), MOST_CHANNELS);
    mColorItems.assign(count, {});
    for (size_t tab = 1; tab <= MOST_CHANNELS; ++tab)
        GetNode().Require(fmt::format("Color{}", tab)).SetActive(tab == count);
    // The tab shown may have been inactive until now, so it is laid out before BuildGrid fits
    // columns to it.
    RebuildLayout(GetNode());
    for (size_t channel = 0; channel < count; ++channel) BuildGrid(count, channel, *lists[channel]);
}

void FullColorDialog::BuildGrid(size_t count, size_t channel, const std::vector<Color>& colors) {
    Node& content = ContentOf(count, channel);
    // One cell more for the custom swatch: 11 colours need 12 cells, and colour 0 goes into cell
    // 1.
    const int columns = FitColorGrid(content, static_cast<int>(colors.size()) + 1);
    for (size_t index = 0; index < colors.size(); ++index) {
        auto& item = Spawn<ColorItem>(content, TintSetOf(colors[index]), 1);
        PlaceInColorGrid(item.GetNode(), static_cast<int>(index) + 1, columns);
        item.GetToggle().ValueChanged.Add(item, [this, &item, channel](bool on) {
            // Switching off is not reported, so a change of swatch gives one event, not two.
            if (on) ColorSelected(item.Colors(), static_cast<int>(channel));
        });
        item.GetNode().Add<ToggleClicker>([this, channel, index] { RightClicked(channel, index); });
        mColorItems[channel].push_back(&item);
    }
}

void FullColorDialog::SetPreviewColor(const SpriteShaderTintColors& colors) {
    ShowColors(GetNode().Require("BottomPanel/ColorItem"), colors, static_cast<int>(mColorItems.size()));
}

// A channel whose colour is not in its list ends with no swatch marked.
void FullColorDialog::UpdateSelectedColors(const SpriteShaderTintColors& colors) {
    for (int channel = 0; const auto& items : mColorItems) {
        // Of equal swatches only the last is marked; marking each in turn would never come to rest.
        bool marked = false;
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            const bool matches = !marked && (*item)->Colors()->ColorR == colors[channel];
            (*item)->GetToggle().SetOn(matches);
            marked |= matches;
        }
        ++channel;
    }
}

Node& FullColorDialog::ContentOf(size_t count, size_t channel) const {
    return GetNode().Require(fmt::format("Color{}/Selector{}/Viewport/FullColorContent", count, channel + 1));
}

}  // namespace harvelle
