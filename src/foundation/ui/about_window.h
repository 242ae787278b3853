#pragma once

#include "foundation/ui/base_window.h"
#include "foundation/ui/dialog_host.h"

namespace harvelle {

Template AboutUsWindowTemplate();

/// Shows the app's version, and links to the web site and the store.
class AboutWindow final : public BaseWindow {
public:
    explicit AboutWindow(DialogHost& host);
};

}  // namespace harvelle
