#pragma once

#include "platform/ui/selectable.h"

namespace harvelle {

/// Shows a share by how far a fill reaches across its parent.
class ProgressBar final : public Component {
public:
    ProgressBar(Node& node, RectTransform& fill) : Component(node), mFill(fill) { SetPercent(0); }

    /// From 0 to 100.
    float Percent() const { return mPercent; }
    void SetPercent(float percent);

private:
    RectTransform& mFill;
    float mPercent = 0;
};

/// A value from 0 to 1, set by pressing and dragging. It moves the anchors of its handle across the handle's
/// parent, and the right anchor of its fill, if it has one. Both lie under the slider.
class Slider final : public Selectable, public DragHandler {
public:
    Slider(Node& node, RectTransform& handle, RectTransform* fill);

    float Value() const { return mValue; }
    /// Clamps. Another value notifies exactly as dragging does.
    void SetValue(float value);

    Event<float> ValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Show();

    RectTransform& mHandle;
    RectTransform* mFill;
    float mValue = 0;
};

}  // namespace harvelle
