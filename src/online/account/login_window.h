#pragma once

#include "foundation/ui/base_window.h"
#include "foundation/ui/dialog_host.h"

namespace harvelle {

Template LoginWindowTemplate();

/// Asks for the address to which a one-time code is mailed. It stays open under the code dialog until that signs in.
class LoginWindow final : public BaseWindow {
public:
    explicit LoginWindow(DialogHost& host);
};

}  // namespace harvelle
