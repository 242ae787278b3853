/*
 * Lets swatches be reordered and deleted in a grid, for the quick colours and for the named full
 * palettes. The base class fills the grid and keeps the tint set of each swatch by its node. After
 * a change it reads the grid's order back, and the derived class's WriteBack stores the result and
 * refreshes the matching row of the creator.
 */
#include "creator/admin/color_list_dialogs.h"

#include "creator/admin/radio_list.h"
#include "creator/admin/reorder_grid.h"
#include "creator/character_creator.h"
#include "creator/color_tools.h"
#include "platform/ui/layout.h"

namespace harvelle {
namespace {

/// Passes the clicks of both buttons on.
class AnyClick final : public Component, public PointerHandler {
public:
    AnyClick(Node& node, std::function<void(PointerButton)> onClick) : Component(node), mOnClick(std::move(onClick)) {}

    void OnPointerClick(const PointerEvent& event) override { mOnClick(event.button); }

private:
    std::function<void(PointerButton)> mOnClick;
};

}  // namespace

AdminColorsDialog::AdminColorsDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry)
    : AdminDialog(panel, creator, menuEntry), mGrid(panel.Require<ReorderGrid>("ColorList/Viewport/Content")) {
    // A reorder reported while the panel is closed must not write the grid's leftover content into
    // the catalogue.
    mGrid.Reordered.Add(*this, [this] {
        if (IsActive()) RefreshColorsFromItems();
    });
    panel.Require<Toggle>("ColorClickType/Delete").ValueChanged.Add(*this, [this](bool deleting) {
        // Dragging is off in delete mode, where a click removes a swatch.
        mGrid.SetLocked(deleting);
    });
}

void AdminColorsDialog::ShowSwatches(const std::vector<TintSet>& swatches, int colorCount, bool withSetSelector) {
    GetNode().Require("SetSelector").SetActive(withSetSelector);
    // The selector's visibility changes the room for the grid, so the layout is rebuilt before the
    // grid is fitted.
    RebuildLayout(GetNode());
    mGrid.Reset(Vec2(creator_layout::COLOR_CELL), FitColorGrid(mGrid.GetNode(), static_cast<int>(swatches.size())));
    // The keys are the nodes of the previous filling, so they go before new ones are entered.
    mColors.clear();
    for (const TintSet& colors : swatches) {
        Node& swatch = Spawn<ColorItem>(mGrid.GetNode(), colors, colorCount).GetNode();
        // The swatch's own toggle is switched off, as clicks here edit the list and select
        // nothing.
        swatch.Require<Toggle>().SetEnabled(false);
        mGrid.Add(swatch, swatch);
        mColors[&swatch] = colors;
        swatch.Add<AnyClick>([this, &swatch](PointerButton button) {
            // The right button deletes in both modes, any other only in delete mode.
            if (button != PointerButton::Right && !GetNode().Require<Toggle>("ColorClickType/Delete").IsOn()) return;
            // Has to come first, since the refresh stores exactly the items still in the grid.
            mGrid.Remove(swatch);
            RefreshColorsFromItems();
        });
    }
}

// The grid's order becomes the list's order. Entries of removed swatches stay in mColors unread
// until the next filling.
void AdminColorsDialog::RefreshColorsFromItems() {
    std::vector<TintSet> swatches;
    for (const Node* item : mGrid.Items()) swatches.push_back(mColors.at(item));
    WriteBack(std::move(swatches));
    // WriteBack has refreshed the creator's row already, so closing needs no rebuild.
    MarkEdited(false);
}

bool AdminQuickColorsDialog::HasSomethingToEdit() const {
    return !Creator().State().SwatchOwner().mQuickColorPreset.IsNull();
}

void AdminQuickColorsDialog::Refresh() {
    const ColorPresets& presets = Creator().State().SwatchOwner();
    // A quick swatch shows as many colours as its owner has full presets.
    ShowSwatches(presets.mQuickColorPreset, static_cast<int>(presets.mFullColorPreset.size()), false);
}

void AdminQuickColorsDialog::WriteBack(std::vector<TintSet> swatches) {
    Creator().State().SwatchOwner().mQuickColorPreset = std::move(swatches);
    // The row can be right-clicked meanwhile, so it must not fall behind the list.
    Creator().Colors().RefreshQuickColors();
}

AdminFullColorsDialog::AdminFullColorsDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry,
                                             const BodyData& bodyData)
    : AdminColorsDialog(panel, creator, menuEntry) {
    std::vector<std::string> names;
    for (const auto& [name, colors] : bodyData.mFullColorSets) names.push_back(name);
    auto& sets = Spawn<RadioList>(panel.Require("SetSelector/Viewport/Content"), names);
    // Holds bodyData by reference, so the body data must outlive this dialog. Update does nothing
    // while the dialog is closed.
    sets.Selected.Add(*this, [this, &bodyData](size_t index) {
        mSelectedColors = bodyData.mFullColorSets[index].second;
        Update();
    });
    // Comes after the handler is added, so that the first palette is taken up through it.
    sets.Select(0);
}

void AdminFullColorsDialog::Refresh() {
    std::vector<TintSet> swatches;
    // Each palette colour is wrapped in a tint set, as the shared grid takes nothing else, and is
    // shown as one colour.
    std::ranges::transform(*mSelectedColors, std::back_inserter(swatches), TintSetOf);
    ShowSwatches(swatches, 1, true);
}

void AdminFullColorsDialog::WriteBack(std::vector<TintSet> swatches) {
    mSelectedColors->clear();
    // Undoes the wrapping: only the first colour of each set belongs to the palette.
    for (const TintSet& swatch : swatches) mSelectedColors->push_back(swatch->ColorR);
    // As for the swatch row.
    Creator().Colors().RefreshFullColors();
}

}  // namespace harvelle
