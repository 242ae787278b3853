#pragma once

#include <functional>
#include <span>
#include <vector>

#include "online/analytics/events.h"

namespace harvelle {

class Node;
class Toggle;

/// The toggles of a tab bar, the first of which starts on. A tab that goes on is reported as a screen, and opened.
class TabRow : public Tracked {
public:
    struct Tab {
        const char* name;
        Analytics::ScreenEvent::Screen screen;
    };

    /// The toggles are children of `row`, in one group.
    TabRow(Node& row, std::span<const Tab> tabs, std::function<void(size_t tab)> onOpen);

    /// Opens the tab, also when it is on already.
    void Open(size_t tab);
    /// Switches the tab on without opening it.
    void Mark(size_t tab);
    void SetUsable(size_t tab, bool usable);

private:
    std::vector<Toggle*> mToggles;  // owned by the row
    std::function<void(size_t)> mOnOpen;
    bool mIgnoreChanges = false;
};

}  // namespace harvelle
