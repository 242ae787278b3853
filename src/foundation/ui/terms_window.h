#pragma once

#include "foundation/ui/base_window.h"
#include "foundation/ui/dialog_host.h"

namespace harvelle {

/// Its text links to pages of `site`.
Template TermsOfServiceWindowTemplate(std::string site);

/// Shows the terms. The only way out is to accept them; the callback runs once, when it closes.
class TermsWindow final : public BaseWindow {
public:
    TermsWindow(DialogHost& host, std::function<void()> confirmCallback);

private:
    void CloseWindow(bool confirm) override;

    std::function<void()> mConfirmCallback;
};

}  // namespace harvelle
