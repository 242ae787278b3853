#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/fields.h"

namespace harvelle {

struct CharacterStructureItem;

/// Ties each rig element of a character to the objects of the character template that draw it.
namespace CharacterStructure {

HARVELLE_NAMED_ENUM(EStructureParts, Body, Cloth)

// clang-format off
HARVELLE_NAMED_ENUM(EStructureElements,
    Body, Face, BackLongHair, BackHair, Hair, Eyebrowns, Eyes, Nose, Cheeks, Mouth, Moustache, Beard, Ears,
    Arms, Hands, Legs, Feet, Headband, Hat, Glasses, Gloves, Shirt, Pants, Skirt, Shoes, COUNT)
// clang-format on

inline constexpr size_t ELEMENT_COUNT = static_cast<size_t>(EStructureElements::COUNT);

/// Row k is element k.
std::span<const CharacterStructureItem> Items();
const CharacterStructureItem* GetItemByElement(EStructureElements element);
const CharacterStructureItem* GetItemByTitle(std::string_view title);

}  // namespace CharacterStructure

/// One drawable object of an element.
struct CharacterStructureSubItem {
    enum class ESpriteControlType { Default, SpriteSwitcher };

    ESpriteControlType SpriteControlType;
    std::string Path;         ///< below the template's root
    std::string ExcludePath;  ///< of an object to hide while this one is drawn; empty for none
};

struct CharacterStructureItem {
    CharacterStructure::EStructureParts StructurePart;
    CharacterStructure::EStructureElements StructureElement;
    std::string_view Title;
    bool CanBeHidden;
    /// Sub-item i shows sprite slot i of the element's parts.
    std::vector<CharacterStructureSubItem> SubItems;
};

}  // namespace harvelle
