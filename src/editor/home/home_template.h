#pragma once

#include "platform/scene/node.h"

namespace harvelle {

/// "PanelMain" with "Portrait" and "Landscape". Each has the tab bar and the four tabs' panels, which fill what the
/// bar and the page's title leave free.
Template MainScreenTemplate();

}  // namespace harvelle
