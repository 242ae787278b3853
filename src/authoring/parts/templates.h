#pragma once

#include "platform/scene/node.h"

namespace harvelle {

inline constexpr std::string_view WALKING_SCENE = "Mini-scene-Walk";

/// The root "Scenes" with the scene player and the walking scene alone.
Template WalkingSceneTemplate();
/// The root "Canvas", with the drop-downs' "Panel" and a view of "Scenes", which must exist.
Template PartSelectorTemplate();
Template CharacterPartDropdownTemplate();

}  // namespace harvelle
