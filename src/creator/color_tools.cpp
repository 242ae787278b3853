/*
 * Lets the user colour the current choice by swatch, palette or wheel, and keeps the three in
 * step. SelectColor is the common path: it merges the picked colours into the state's current set,
 * marks the matching swatch and commits. The wheel's steps take a path of their own, which reports
 * each change as not final until its OK button commits. Each picker saves the current set when it
 * opens, and its Cancel button applies that set again through SelectColor.
 */
#include "creator/color_tools.h"

#include "creator/color_wheel.h"
#include "creator/creator_layout.h"
#include "creator/edit_state.h"
#include "creator/toggle_clicker.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace harvelle {

ColorTools::ColorTools(Node& panel, EditState& state)
    : Wrapper(panel),
      mState(state),
      mColorSelector(panel.Require("ColorSelector")),
      mFullColorDialog(Spawn<FullColorDialog>(panel.Require("FullColorSelector"))),
      mColorWheel(panel.Require<ColorWheel>("ColorWheel")) {
    const auto onClick = [&](std::string_view path, Event<>::Handler handler) {
        panel.Require<Button>(path).Clicked.Add(*this, std::move(handler));
    };
    onClick("ColorSelector/ColorPickButton", [this] { OnColorPickClick(); });
    // There is nothing left to apply here, because each pick in the palette was committed when it
    // was made.
    onClick("FullColorSelector/BottomPanel/ButtonOK", [this] { HidePickers(); });
    onClick("FullColorSelector/BottomPanel/ButtonCancel", [this] {
        HidePickers();
        SelectColor(mFullColorSave, ALL_CHANNELS);
    });
    // The wheel's steps have been reported as not final, so this sends the final report for the
    // last of them.
    onClick("ColorWheel/BottomPanel/ButtonOK", [this] {
        mColorWheel.GetNode().SetActive(false);
        Commit();
    });
    // Just the wheel is hidden, so a palette that was open beneath it stays open and is marked
    // afresh with the restored set.
    onClick("ColorWheel/BottomPanel/ButtonCancel", [this] {
        mColorWheel.GetNode().SetActive(false);
        SelectColor(mColorWheelColorSave, ALL_CHANNELS);
    });
    mFullColorDialog.ColorSelected.Add(*this,
                                       [this](const TintSet& colors, int channel) { SelectColor(colors, channel); });
    mColorWheel.ColorPicked.Add(*this, [this](Color color) { OnColorWheelColor(color); });
}

void ColorTools::RefreshQuickColors() {
    auto& row = mColorSelector.Require<ScrollView>("ColorSelector");
    Node& content = row.Content().GetNode();
    content.DestroyChildren();
    // The items belong to the nodes just destroyed, so the pointers must go before anything walks
    // the list.
    mColorItems.clear();
    const ColorPresets& presets = mState.SwatchOwner();
    // A null preset hides the row, while one that is merely empty leaves it shown.
    mColorSelector.SetActive(!presets.mQuickColorPreset.IsNull());
    const auto count = static_cast<int>(presets.mQuickColorPreset.size());
    row.Content().SetSizeDelta({creator_layout::COLOR_CELL * static_cast<float>(count), 0});
    row.ScrollTo(0);

    const TintSet current = mState.CurrentColor();
    bool marked = false;
    for (const TintSet& colors : presets.mQuickColorPreset) {
        const size_t index = mColorItems.size();
        // The swatch shows as many colours as the full palette has entries, not as many as its own
        // set holds.
        auto& item = Spawn<ColorItem>(content, colors, static_cast<int>(presets.mFullColorPreset.size()));
        mColorItems.push_back(&item);
        PlaceInColorGrid(item.GetNode(), static_cast<int>(index), count);
        // Sets are compared by content, and just the first match is marked, even if the preset
        // holds duplicates.
        if (!marked && *colors == *current) {
            marked = true;
            item.GetToggle().SetOn(true);
            row.CentreOn(RectOf(item.GetNode()));
        }
        // Added after the mark is set, so that marking a swatch during the rebuild cannot select
        // its colour. The set is captured by copy, because the loop variable is a reference that
        // ends with the loop.
        item.GetToggle().ValueChanged.Add(item, [this, colors](bool on) {
            if (on) SelectColor(colors, ALL_CHANNELS);
        });
        item.GetNode().Add<ToggleClicker>([this, index] { SwatchRightClicked(index); });
    }
}

void ColorTools::RefreshFullColors() {
    if (!mFullColorDialog.GetNode().IsActiveSelf()) return;
    mFullColorDialog.SetColors(mState.Palette());
    mFullColorDialog.SetPreviewColor(*mState.CurrentColor());
    mFullColorDialog.UpdateSelectedColors(*mState.CurrentColor());
}

void ColorTools::HidePickers() {
    mFullColorDialog.GetNode().SetActive(false);
    mColorWheel.GetNode().SetActive(false);
}

void ColorTools::OnColorPickClick() {
    HidePickers();
    if (mState.Palette().empty()) return;
    // The dialog must be active before RefreshFullColors, which does nothing while it is hidden.
    // The save comes before any pick, so that Cancel returns to the colours from before the
    // opening.
    mFullColorDialog.GetNode().SetActive(true);
    mFullColorSave = mState.CurrentColor();
    RefreshFullColors();
}

// With a null set the channel is used as an index into the current colours, so it must then name a
// single channel and not ALL_CHANNELS.
void ColorTools::SelectColor(const TintSet& colors, int channel) {
    if (colors) {
        mState.SetCurrentColor(UpdateTintComponent(mState.CurrentColor(), colors, channel));
        UpdateSelectedColors();
        Commit();
        return;
    }
    mColorWheelComponentId = channel;
    mColorWheelColorSave = mState.CurrentColor();
    mColorWheel.GetNode().SetActive(true);
    mColorWheel.SetWheelFromRGB((*mColorWheelColorSave)[channel]);
}

void ColorTools::OnColorWheelColor(Color color) {
    const TintSet picked = TintSetOf(color);
    ShowColors(mColorWheel.GetNode().Require("BottomPanel/ColorItem"), *picked, 1);
    // Just the wheel's channel is replaced; the other channels keep their current colours.
    mState.SetCurrentColor(UpdateTintComponent(mState.CurrentColor(), picked, mColorWheelComponentId));
    UpdateSelectedColors();
    Changed(false);
}

void ColorTools::Commit() {
    mFullColorDialog.SetPreviewColor(*mState.CurrentColor());
    Changed(true);
}

// At most one swatch ends up on: the first whose set equals the current one. If none does, as
// after most picks on the wheel, all are switched off.
void ColorTools::UpdateSelectedColors() {
    const TintSet current = mState.CurrentColor();
    bool marked = false;
    for (const ColorItem* item : mColorItems) {
        const bool matches = !marked && *item->Colors() == *current;
        item->GetToggle().SetOn(matches);
        marked |= matches;
    }
    if (mFullColorDialog.GetNode().IsActiveSelf()) mFullColorDialog.UpdateSelectedColors(*current);
}

}  // namespace harvelle
