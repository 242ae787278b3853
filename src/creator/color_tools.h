#pragma once

#include "creator/full_color_dialog.h"

namespace harvelle {

class ColorWheel;
class EditState;

/// The three ways to colour the current choice: the row of swatches, the palette and the wheel. It wraps the creator's
/// "Panel", and writes nothing but the state's current colour.
class ColorTools final : public Wrapper {
public:
    /// The state must outlive the tools.
    ColorTools(Node& panel, EditState& state);

    /// Builds the swatches of the current choice, or hides their row when it has none.
    void RefreshQuickColors();
    /// Builds the palette of the current choice.
    void RefreshFullColors();
    /// Hides palette and wheel; the colours applied so far stay.
    void HidePickers();

    FullColorDialog& Palette() const { return mFullColorDialog; }
    ColorWheel& Wheel() const { return mColorWheel; }
    /// The channel that the wheel edits.
    int WheelChannel() const { return mColorWheelComponentId; }

    /// The current colour has changed. While the wheel moves, the change is not final yet.
    Event<bool> Changed;
    /// With the swatch's index.
    Event<size_t> SwatchRightClicked;

private:
    void OnColorPickClick();
    /// Applies a whole set, or its first colour to one channel; without a set, opens the wheel on that channel.
    void SelectColor(const TintSet& colors, int channel);
    void OnColorWheelColor(Color color);
    void Commit();
    void UpdateSelectedColors();

    EditState& mState;
    Node& mColorSelector;
    FullColorDialog& mFullColorDialog;
    ColorWheel& mColorWheel;
    std::vector<ColorItem*> mColorItems;           // owned by their objects
    TintSet mFullColorSave, mColorWheelColorSave;  // what the two Cancels restore
    int mColorWheelComponentId = 0;
};

}  // namespace harvelle
