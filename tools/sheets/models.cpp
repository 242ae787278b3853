/*
 * Builds the fixed cast of people that the clip and scene sheets show. Model starts from a plain
 * body with one part for each row of the character structure, then puts on hair, features, face,
 * outfit and extras in that order, so that later steps override earlier ones. ColorOf spreads a
 * few colours over all the parts. Wear finds a part by its element's number, which ties the order
 * of the parts to that enum.
 */
#include "models.h"

#include "character/character_parts_list.h"

namespace harvelle::sheets {
namespace {

using CharacterStructure::EStructureElements;
using enum EStructureElements;

struct Looks {
    std::uint32_t skin, hair, eyes, lips, top, bottom;
    // Both count from 1. The first picks the hair and the back hair alike, the second the eyes,
    // the eyebrows and the nose.
    int hairStyle, features;
    const char* face;
    const char* outfit;
    // Worn after the outfit, so an empty name here can take off something that the outfit put on.
    std::vector<std::pair<EStructureElements, std::string_view>> extras;
};

// clang-format off
const std::array<Looks, 2 * COUPLE_COUNT> MODELS{{
    {0xFAC6A2, 0xD06A38, 0x3F9076, 0xD9636A, 0xD93A5C, 0x4A69A8,  1, 1, "Oval",         "Casual F",
     {{BackLongHair, "Back Long Hair1"}, {Skirt, ""}}},
    {0x96603E, 0x4C3850, 0x5A3524, 0x94483F, 0x8E7CF0, 0x4B4266,  4, 2, "Square",       "School M",  {{Glasses, "Glasses1"}}},
    {0xC98A5B, 0x5A4048, 0x6B3F26, 0xB0604E, 0x3D4673, 0x3D4673,  3, 5, "SharpJawline", "Business",  {{Beard, "Beard"}}},
    {0x68412F, 0x4C3850, 0x5A3524, 0xA85058, 0xFFC857, 0x17897F,  2, 3, "Circle",       "School",    {}},
    {0xFFDCC6, 0xFFBE6B, 0x4F8FD0, 0xE07C7C, 0xFFC857, 0x4B4266, 10, 7, "PointyChin",   "Winter F",  {{Hat, "Hat1"}}},
    {0xFAC6A2, 0xF0ECF5, 0x4F8FD0, 0xD98474, 0x17897F, 0xD9B382,  5, 6, "Gaunt",        "Summer M",  {{Hat, "Hat2"}}},
    {0xE8AE82, 0x4D4268, 0x5A3524, 0xC8705F, 0xFFFFFF, 0xFFFFFF, 14, 4, "Diamond",      "Wedding F", {{Hat, "Wedding Hat"}}},
    {0xFAC6A2, 0x8F5636, 0x8A5430, 0xD98474, 0x3D4673, 0x3D4673, 15, 2, "Long",         "Wedding M", {}},
}};
// clang-format on

std::uint32_t ColorOf(const Looks& looks, EStructureElements element) {
    switch (element) {
        case BackLongHair:
        case BackHair:
        case Hair:
        case Eyebrowns:
        case Moustache:
        case Beard:
            return looks.hair;
        case Eyes:
            return looks.eyes;
        case Mouth:
            return looks.lips;
        case Headband:
        case Hat:
        case Gloves:
        case Shirt:
            return looks.top;
        case Pants:
        case Skirt:
            return looks.bottom;
        case Glasses:
            return 0xFFC857;
        case Shoes:
            return 0x8A4F33;
        default:
            return looks.skin;
    }
}

}  // namespace

SceneCharacter Model(int number) {
    const Looks& looks = MODELS.at(static_cast<size_t>(number));
    SceneCharacter model;
    // Wear indexes the parts by element, so these rows must come one for each element and in the
    // order of the enum.
    for (const CharacterStructureItem& row : CharacterStructure::Items()) {
        const auto element = row.StructureElement;
        model.CharacterParts.push_back(
            {row.StructurePart, element,
             row.CanBeHidden && element != Cheeks ? "" : CharacterPartsList::GetItemsByElement(element)[0].Name,
             MakeTintSet(Color::Hex(ColorOf(looks, element)), Color::Hex(0xFFF8F2), Color::Hex(0xD93A5C))});
    }
    // Rows count from 1, so hair style 10 is the item at index 9. The index is not checked against
    // the list.
    const auto pick = [&](EStructureElements element, int row) {
        Wear(model, element, CharacterPartsList::GetItemsByElement(element)[row - 1].Name);
    };
    for (const auto element : {Hair, BackHair}) pick(element, looks.hairStyle);
    for (const auto element : {Eyes, Eyebrowns, Nose}) pick(element, looks.features);
    Wear(model, Face, looks.face);
    WearOutfit(model, looks.outfit);
    for (const auto& [element, name] : looks.extras) Wear(model, element, name);
    return model;
}

void Wear(SceneCharacter& character, EStructureElements element, std::string_view name) {
    // Only the name changes, so the tint given by Model stays, also for a part that is taken off
    // and put on again.
    character.CharacterParts.at(static_cast<size_t>(element)).Name = name;
}

void WearOutfit(SceneCharacter& character, const std::string& collection) {
    for (const auto element : {Shirt, Pants, Skirt, Shoes, Gloves}) {
        // Cleared first, so a garment that the collection lacks does not linger from before.
        Wear(character, element, "");
        for (const CharacterPartItem& part : CharacterPartsList::GetItemsByElement(element)) {
            // The slashes keep "School" from matching "/School M/". The loop goes on after a
            // match, so the last matching part is the one worn.
            if (part.SpriteDescs[0]->SpriteFile.find('/' + collection + '/') != std::string::npos)
                Wear(character, element, part.Name);
        }
    }
}

}  // namespace harvelle::sheets
