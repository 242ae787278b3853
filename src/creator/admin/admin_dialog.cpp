/*
 * Ties a panel to its menu toggle, which alone holds the open state. Opening and closing go
 * through the toggle, whose change event reaches OnMenuEntry to show or hide the panel.
 */
#include "creator/admin/admin_dialog.h"

#include <utility>

#include "creator/character_creator.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace harvelle {

AdminDialog::AdminDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry)
    : Wrapper(panel), mCreator(creator), mMenuEntry(menuEntry) {
    menuEntry.ValueChanged.Add(*this, [this](bool on) { OnMenuEntry(on); });
    panel.Require<Button>("CloseWindow").Clicked.Add(*this, [this] { SetActive(false); });
}

bool AdminDialog::IsActive() const {
    return mMenuEntry.IsOn();
}

void AdminDialog::SetActive(bool active) {
    // The toggle is on already and has no change to report, so the refresh is called directly.
    if (active && IsActive()) return Update();
    mMenuEntry.SetOn(active);
}

void AdminDialog::Update() {
    if (!IsActive()) return;
    if (HasSomethingToEdit()) {
        Refresh();
    } else {
        SetActive(false);
    }
}

void AdminDialog::MarkEdited(bool creatorIsStale) {
    mCreatorIsStale |= creatorIsStale;
    Edited();
}

void AdminDialog::OnMenuEntry(bool on) {
    mMenuEntry.GetNode().Require("Highlighted").SetActive(on);
    GetNode().SetActive(on);
    if (on) return Update();
    // Edits only set the flag, so many of them cost one rebuild on closing.
    if (std::exchange(mCreatorIsStale, false)) mCreator.SelectCategory(mCreator.State().Category());
}

}  // namespace harvelle
