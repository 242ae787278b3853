#pragma once

#include <array>
#include <cstdint>

#include "character/scene_character.h"

namespace harvelle::sheets {

inline constexpr int COUPLE_COUNT = 4;

/// People who between them have long and tall hair, hats, beards, skirts, a gown and a coat.
SceneCharacter Model(int number);
inline std::vector<SceneCharacter> Couple(int number) {
    return {Model(2 * number), Model(2 * number + 1)};
}

/// Changes one part, keeping its colours. An empty name takes it off.
void Wear(SceneCharacter& character, CharacterStructure::EStructureElements element, std::string_view name);
/// Puts on all that a collection has, and takes off what it has not.
void WearOutfit(SceneCharacter& character, const std::string& collection);

}  // namespace harvelle::sheets
