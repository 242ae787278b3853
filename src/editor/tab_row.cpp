/*
 * Turns a row of exclusive toggles into tabs known by their position, and passes each opening to
 * one callback.
 */
#include "editor/tab_row.h"

#include "platform/ui/toggle.h"

namespace harvelle {

TabRow::TabRow(Node& row, std::span<const Tab> tabs, std::function<void(size_t)> onOpen) : mOnOpen(std::move(onOpen)) {
    for (const Tab& tab : tabs) {
        const size_t index = mToggles.size();
        Toggle& toggle = *mToggles.emplace_back(&row.Require<Toggle>(tab.name));
        // Set before the handler is attached, so that building the row neither reports nor opens
        // the first tab.
        toggle.SetOn(index == 0);
        toggle.ValueChanged.Add(*this, [this, index, screen = tab.screen](bool on) {
            if (!on) return;
            Analytics::GetInstance().AddEvent(Analytics::ScreenEvent(screen));
            if (!mIgnoreChanges) mOnOpen(index);
        });
    }
}

void TabRow::Open(size_t tab) {
    Mark(tab);
    mOnOpen(tab);
}

// The flag holds back only mOnOpen; a tab that goes on here is still reported. Open relies on this
// to call mOnOpen exactly once.
void TabRow::Mark(size_t tab) {
    mIgnoreChanges = true;
    mToggles.at(tab)->SetOn(true);
    mIgnoreChanges = false;
}

void TabRow::SetUsable(size_t tab, bool usable) {
    mToggles.at(tab)->SetInteractable(usable);
}

}  // namespace harvelle
