#pragma once

#include "foundation/ui/dialog_host.h"

namespace harvelle {

/// What the online screens need of the app's controller.
class OnlineHost : public DialogHost {
public:
    /// Rebuilds the cards of the home screen.
    virtual void RefreshVideos() = 0;

protected:
    ~OnlineHost() = default;
};

}  // namespace harvelle
