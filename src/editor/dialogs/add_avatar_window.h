#pragma once

#include <string>

#include "foundation/records/avatar_data.h"
#include "foundation/ui/base_window.h"

namespace harvelle {

Template AddAvatarWindowTemplate();

/// Asks for a name and a gender. The callback runs only when the user confirms.
class AddAvatarWindow final : public BaseWindow {
public:
    using AddAvatarAction = std::function<void(std::string name, EGender gender)>;

    AddAvatarWindow(Node& parent, AddAvatarAction callback);

private:
    void OnClosedWithConfirm() override;

    AddAvatarAction mCallback;
};

}  // namespace harvelle
