#pragma once

#include <string_view>

#include "character/scene_character.h"

namespace harvelle {

class Node;

/// Draws a character onto a rig made from `CharacterTemplate`, or with none switches the rig off. What is missing
/// is skipped. Eyes and mouth follow in their switchers' next step, which is before the frame is drawn.
void UpdateCharacter(Node& characterObject, const SceneCharacter* sceneCharacter,
                     std::string_view characterSortingLayer);

}  // namespace harvelle
