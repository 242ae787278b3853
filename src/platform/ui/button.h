#pragma once

#include "platform/ui/label.h"
#include "platform/ui/selectable.h"

namespace harvelle {

/// A button, and where it is given one its label.
class Button : public Selectable {
public:
    using Selectable::Selectable;

    void SetLabel(Label& label) { mLabel = label; }
    std::string Text() const { return mLabel ? mLabel->Text() : ""; }
    void SetText(std::string text) {
        if (mLabel) mLabel->SetText(std::move(text));
    }

    Event<> Clicked;

    void OnPointerClick(const PointerEvent& event) override {
        if (Accepts(event)) Clicked();
    }

private:
    Ref<Label> mLabel;
};

}  // namespace harvelle
