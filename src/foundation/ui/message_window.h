#pragma once

#include "foundation/ui/base_window.h"
#include "foundation/ui/dialog_host.h"

namespace harvelle {

Template MessageWindowTemplate();

/// Shows a text until the user closes it.
class MessageWindow final : public BaseWindow {
public:
    MessageWindow(std::string message, DialogHost& host);
};

}  // namespace harvelle
