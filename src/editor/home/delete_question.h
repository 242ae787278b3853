#pragma once

#include <functional>

#include "foundation/ui/confirm_window.h"

namespace harvelle {

/// Asks before a card's video or avatar is deleted. The card may have been rebuilt by the time of the answer, so
/// `remove` must not use it.
inline void AskToDelete(DialogHost& host, std::function<void()> remove) {
    constexpr int DELETE = 0, CANCEL = 1;
    Spawn<ConfirmWindow>("Are you sure want to delete? This action can not be undone!",
                         std::vector<ConfirmWindow::Choice>{{"Delete", true}, "Cancel"}, CANCEL, host,
                         [remove = std::move(remove)](int choice) {
                             if (choice == DELETE) remove();
                         });
}

}  // namespace harvelle
