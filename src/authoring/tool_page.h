#pragma once

#include "foundation/ui/element.h"

namespace harvelle {

/// A window of this size shows a tool's controls as large as the app's.
inline constexpr Vec2i TOOL_WINDOW_SIZE{1280, 720};
inline constexpr float TOOL_HEADER_HEIGHT = 130;

/// Makes an object the canvas of an authoring screen. Returns its row "Header", which has the title so far.
ui::Element MakeToolPage(Node& root, std::string title);

}  // namespace harvelle
