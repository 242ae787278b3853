/*
 * Shows values as anchor positions within a parent. For the slider, a press or drag becomes a
 * share of the track's width and goes through SetValue, which clamps it, moves the anchors and
 * then notifies.
 */
#include "platform/ui/slider.h"

#include <utility>

namespace harvelle {
namespace {

/// Written so that a NaN gives 0.
float Clamped(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

}  // namespace

void ProgressBar::SetPercent(float percent) {
    mPercent = Clamped(percent, 100);
    mFill.SetAnchorMax({mPercent / 100, mFill.AnchorMax().y});
}

Slider::Slider(Node& node, RectTransform& handle, RectTransform* fill)
    : Selectable(node), mHandle(handle), mFill(fill) {
    Show();
}

void Slider::SetValue(float value) {
    value = Clamped(value, 1);
    // An equal value ends here, so a listener may set the same value again without a loop.
    if (std::exchange(mValue, value) == value) return;
    Show();
    ValueChanged(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = RectOf(*mHandle.GetNode().Parent()).ScreenRect();
    // A track from 100 to 300 with the pointer at 150 gives 0.25.
    if (Accepts(event) && track.Width() > 0) SetValue((event.position.x - track.min.x) / track.Width());
}

void Slider::Show() {
    mHandle.SetAnchorMin({mValue, mHandle.AnchorMin().y});
    mHandle.SetAnchorMax({mValue, mHandle.AnchorMax().y});
    if (mFill) mFill->SetAnchorMax({mValue, mFill->AnchorMax().y});
}

}  // namespace harvelle
