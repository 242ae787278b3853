/*
 * Links a text field and a row of recent colours to the wheel. Typed text and clicks on a recent
 * colour set the wheel, and a colour picked on the wheel is stored and written back as text.
 */
#include "creator/admin/wheel_admin_side.h"

#include <algorithm>

#include "creator/admin/admin_templates.h"
#include "creator/color_disc.h"
#include "creator/color_wheel.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"

namespace harvelle {

WheelAdminSide::WheelAdminSide(ColorWheel& wheel) : Wrapper(wheel.GetNode().Require("AdminRightSide")) {
    auto& field = GetNode().Require<TextInput>("ColorInput");
    field.ValueChanged.Add(*this, [this, &wheel](const std::string& text) {
        if (const auto color = color_disc::FromHex(text); color && !mIgnoreTextChange) wheel.SetWheelFromRGB(*color);
    });
    wheel.ColorPicked.Add(*this, [this, &field](Color color) {
        mWheelColor = color;
        // Keeps the text written here from being parsed and sent to the wheel again.
        mIgnoreTextChange = true;
        field.SetText(color_disc::ToHex(color));
        mIgnoreTextChange = false;
    });

    mRecentColors.fill(Color::Black());
    for (const Color& recent : mRecentColors) {
        // The button refers to a place in the array, not to a colour, so it picks whatever that
        // place holds when clicked.
        GetNode()
            .Require("RecentColors")
            .Instantiate(RecentColorTemplate())
            .Require<Button>()
            .Clicked.Add(*this, [&wheel, &recent] { wheel.SetWheelFromRGB(recent); });
    }
    ShowRecentColors();
}

void WheelAdminSide::AddRecentColor(Color color) {
    // The search stops at the last place, which is thus also the result for a new colour. In A B
    // C, adding B gives B A C, and adding D gives D A B.
    auto* place = std::find(mRecentColors.begin(), mRecentColors.end() - 1, color);
    *place = color;
    std::rotate(mRecentColors.begin(), place, place + 1);
    ShowRecentColors();
}

void WheelAdminSide::ShowRecentColors() const {
    const auto swatches = GetNode().Require("RecentColors").Children();
    for (size_t place = 0; place < swatches.size(); ++place)
        swatches[place]->Require<Graphic>("Image").SetColor(mRecentColors[place]);
}

}  // namespace harvelle
