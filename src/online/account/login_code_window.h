#pragma once

#include <chrono>

#include "foundation/ui/base_window.h"
#include "foundation/ui/dialog_host.h"
#include "platform/scene/clock.h"

namespace harvelle {

Template LoginCodeWindowTemplate();

/// Has a one-time code mailed, and signs in with it. A sign-in that is under way succeeds even if this is closed.
class LoginCodeWindow final : public BaseWindow {
public:
    static constexpr std::chrono::seconds RESEND_TIMER{60};

    LoginCodeWindow(std::string email, BaseWindow& loginWindow, DialogHost& host);

private:
    void RequestCode(std::string progress);
    void OnSubmit();
    void OnLoginError(int code, const std::string& message);
    void UpdateResend();

    void ShowWorking(std::string text);
    void ShowCodeEntry(std::string info);
    /// Only closing is left.
    void ShowFailure(int code, const std::string& message);

    Ref<BaseWindow> mLoginWindow;
    std::string mUserEmail;
    Clock::UtcTime mResendTime;
};

}  // namespace harvelle
