#pragma once

#include <optional>

#include "character/sprite_tint.h"
#include "foundation/records/character_structure.h"

namespace harvelle {

/// One sprite slot of a part.
struct CharacterPartSpriteDesc {
    std::string SpriteFile;  ///< a resource path; for eyes and mouths the base name of their expressions
    SpriteTintParams TintParams;
};

/// One drawable part of a character.
struct CharacterPartItem {
    /// The most colours that any of its sprites uses.
    int GetTintColorsCntMax() const;

    CharacterStructure::EStructureParts StructurePart;
    CharacterStructure::EStructureElements StructureElement;
    std::string Name;  ///< unique within the element
    bool IsMalePart;
    bool IsFemalePart;
    /// One for each sub-item of the element; an empty one shows nothing there.
    std::vector<std::optional<CharacterPartSpriteDesc>> SpriteDescs;
    /// A beard that lies flat on the skin, and so must end where the chosen face does.
    bool IsCutToFace = false;
};

/// The built-in catalogue of parts. Stored avatars rely on its names and its order.
namespace CharacterPartsList {

/// What every sprite path starts with.
inline constexpr std::string_view SPRITE_ROOT = "Characters/Character1/";

/// Grouped by element, in element order.
std::span<const CharacterPartItem> Items();
std::span<const CharacterPartItem> GetItemsByElement(CharacterStructure::EStructureElements structureElement);
const CharacterPartItem* GetItemByName(CharacterStructure::EStructureParts structurePart,
                                       CharacterStructure::EStructureElements structureElement, std::string_view name);

}  // namespace CharacterPartsList
}  // namespace harvelle
