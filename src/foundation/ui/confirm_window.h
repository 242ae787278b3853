#pragma once

#include "foundation/ui/base_window.h"
#include "foundation/ui/dialog_host.h"

namespace harvelle {

Template ConfirmWindowTemplate();
Template ConfirmWindowButtonTemplate();

/// Asks a question. The callback runs exactly once, with the index of the pressed button or with `closeResultId`.
class ConfirmWindow final : public BaseWindow {
public:
    using ConfirmAction = std::function<void(int result)>;

    struct Choice {
        Choice(const char* text) : label(text) {}
        Choice(std::string text, bool loses = false) : label(std::move(text)), losesData(loses) {}

        std::string label;
        /// Shown as dangerous. Of the other choices, the first is the primary one.
        bool losesData = false;
    };

    /// As a close result: only a button ends the dialog.
    static constexpr int MUST_CHOOSE = -1;

    ConfirmWindow(std::string caption, const std::vector<Choice>& buttons, int closeResultId, DialogHost& host,
                  ConfirmAction confirmCallback);

private:
    void AddButtons(const std::vector<Choice>& buttons);
    void CloseWindow(bool confirm) override;
    void OnClosedWithConfirm() override;

    ConfirmAction mConfirmCallback;
    int mCloseResultId;
    int mSelectedButton;
};

}  // namespace harvelle
