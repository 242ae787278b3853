#pragma once

#include "platform/scene/node.h"

namespace harvelle {

inline constexpr Vec2 TAG_ROW_SIZE{300, 60};

/// Adds the two menus, the three dialog panels and the wheel's admin side to a creator's objects.
void AddAdminParts(Node& creator);

/// A toggle with the label "Label" and the drag handle "Background".
Template AdminTagItemTemplate(std::string text);
Template RecentColorTemplate();

}  // namespace harvelle
