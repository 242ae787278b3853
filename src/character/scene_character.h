#pragma once

#include <string>
#include <vector>

#include "foundation/records/character_structure.h"
#include "foundation/records/tint_set.h"

namespace harvelle {

/// What one rig element of a drawn character shows.
struct SceneCharacterPart {
    CharacterStructure::EStructureParts StructurePart{};
    CharacterStructure::EStructureElements StructureElement{};
    std::string Name;    ///< in the part catalogue; empty for nothing
    TintSet TintColors;  ///< without one it is drawn with white

    HARVELLE_JSON_FIELDS(StructurePart, StructureElement, Name, TintColors)
};

/// A character ready to be drawn onto a rig, as play lists carry it.
struct SceneCharacter {
    bool IsMale = false;
    std::vector<SceneCharacterPart> CharacterParts;

    HARVELLE_JSON_FIELDS(IsMale, CharacterParts)
};

}  // namespace harvelle
