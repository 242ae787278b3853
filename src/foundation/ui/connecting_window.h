#pragma once

#include "foundation/ui/base_window.h"
#include "foundation/ui/dialog_host.h"

namespace harvelle {

Template ConnectingWindowTemplate();

/// Shows that the app is waiting, and then the outcome. Every dismissal runs the cancel callback.
class ConnectingWindow final : public BaseWindow {
public:
    ConnectingWindow(std::string message, DialogHost& host, std::function<void()> cancelCallback = {});

    void ChangeCaption(std::string newText);
    /// Shows a result line, which is markup, and Close in place of the spinner and Cancel.
    void SetMessage(std::string message);
    /// These two show `message` as it is, so it may come from outside.
    void SetErrorMessage(std::string_view message);
    void SetSuccessMessage(std::string_view message);
    void StartSpinner();
    void StopSpinner();

    void SetCancelCallback(std::function<void()> callback) { mCancelCallback = std::move(callback); }
    /// Closes without the callback: the work is done.
    void Finish();

private:
    void CloseWindow(bool confirm) override;

    std::function<void()> mCancelCallback;
};

}  // namespace harvelle
