#pragma once

#include "platform/scene/node.h"

namespace harvelle {

/// The interface root with its canvas: "PanelMax", the home screen "PanelMain", and "PanelVideoScenes" with the three
/// editing tabs and their bar.
Template InterfaceTemplate();

}  // namespace harvelle
