/*
 * Builds one fixed table that maps each rig element to the template objects that draw it, and
 * answers lookups in it. `MakeTable` composes the object paths from shared joints, `Items` keeps
 * the result for the rest of the run, and both getters return pointers into it. The order of rows
 * and of sub-items carries meaning: rows are indexed by element, and sub-items match sprite slots.
 */
#include "foundation/records/character_structure.h"

#include <algorithm>

namespace harvelle::CharacterStructure {
namespace {

using Control = CharacterStructureSubItem::ESpriteControlType;

// A sub-item with the default sprite control; the optional second path names the object to hide
// while this one is drawn.
CharacterStructureSubItem At(std::string path, std::string excludePath = {}) {
    return {Control::Default, std::move(path), std::move(excludePath)};
}

CharacterStructureSubItem Switcher(std::string path) {
    return {Control::SpriteSwitcher, std::move(path), {}};
}

// Rows must follow `EStructureElements`, from Body at 0 to Shoes at 24, because `GetItemByElement`
// indexes without comparing `StructureElement`. A new element needs its row at the same position.
// Within a row, the order of paths decides which sprite each object gets: the eyes, for instance,
// take slot 0 for `Eye_r` and slot 1 for `Eye_l`.
std::vector<CharacterStructureItem> MakeTable() {
    // Each path extends the one for its parent joint, so `head` comes out as
    // "Character/Body/body_bone_1/body_bone_2/body_bone_3/body_bone_4/HeadJoint". Changing one
    // joint here moves everything built on it, including gloves, socks and shoes, which hang below
    // the hands and feet. The paths that start with "Cloth/" do not depend on these joints.
    const std::string hips = "Character/Body/body_bone_1";
    const std::string chest = hips + "/body_bone_2/body_bone_3";
    const std::string head = chest + "/body_bone_4/HeadJoint";
    const std::string face = head + "/Face";
    const std::string hand1 = chest + "/Arm1/arm1_bone_1/arm1_bone_2/Hand1Joint/Hand1";
    const std::string hand2 = chest + "/Arm2/arm2_bone_1/arm2_bone_2/Hand2Joint/Hand2";
    const std::string foot1 = hips + "/Leg1/leg1_bone_1/leg1_bone_2/Foot1Joint/Foot1";
    const std::string foot2 = hips + "/Leg2/leg2_bone_1/leg2_bone_2/Foot2Joint/Foot2";
    // `Body` names a value in both enumerations, and the table uses the bare name for the element,
    // so the structure part needs a name of its own.
    constexpr auto BODY = EStructureParts::Body, CLOTH = EStructureParts::Cloth;
    // Values for `CanBeHidden`, hence `ALWAYS` is false.
    constexpr bool HIDEABLE = true, ALWAYS = false;
    using enum EStructureElements;
    // clang-format off
    return {
        {BODY,  Body,         "Body",         ALWAYS,   {At("Character/Body")}},
        {BODY,  Face,         "Face",         ALWAYS,   {At(face)}},
        {BODY,  BackLongHair, "BackLongHair", HIDEABLE, {At(face + "/Back_LongHair")}},
        {BODY,  BackHair,     "BackHair",     HIDEABLE, {At(face + "/Back_Hair")}},
        {BODY,  Hair,         "Hair",         HIDEABLE, {At(face + "/Hair")}},
        {BODY,  Eyebrowns,    "Eyebrowns",    HIDEABLE, {At(face + "/Eyebrown_r"), At(face + "/Eyebrown_l")}},
        {BODY,  Eyes,         "Eyes",         ALWAYS,   {Switcher(face + "/Eye_r"), Switcher(face + "/Eye_l")}},
        {BODY,  Nose,         "Nose",         ALWAYS,   {At(face + "/Nose")}},
        {BODY,  Cheeks,       "Cheeks",       HIDEABLE, {At(face + "/Cheek_r"), At(face + "/Cheek_l")}},
        {BODY,  Mouth,        "Mouth",        ALWAYS,   {Switcher(face + "/Mouth")}},
        {BODY,  Moustache,    "Moustache",    HIDEABLE, {At(face + "/Moustache")}},
        {BODY,  Beard,        "Beard",        HIDEABLE, {At(face + "/Beard")}},
        {BODY,  Ears,         "Ears",         ALWAYS,   {At(head + "/Ear_r"), At(head + "/Ear_l")}},
        {BODY,  Arms,         "Arms",         ALWAYS,   {At(chest + "/Arm1"), At(chest + "/Arm2")}},
        {BODY,  Hands,        "Hands",        ALWAYS,   {At(hand1), At(hand2)}},
        {BODY,  Legs,         "Legs",         ALWAYS,   {At(hips + "/Leg1"), At(hips + "/Leg2")}},
        {BODY,  Feet,         "Feet",         ALWAYS,   {At(foot1), At(foot2)}},
        {CLOTH, Headband,     "Headband",     HIDEABLE, {At(face + "/Headband")}},
        {CLOTH, Hat,          "Hat",          HIDEABLE, {At(face + "/Hat")}},
        {CLOTH, Glasses,      "Glasses",      HIDEABLE, {At(face + "/Glasses")}},
        {CLOTH, Gloves,       "Gloves",       HIDEABLE, {At(hand1 + "/Glove1"), At(hand2 + "/Glove2")}},
        {CLOTH, Shirt,        "Shirt",        HIDEABLE, {At("Cloth/Shirt_cloth"),
                                                         At("Cloth/Arm1_cloth"), At("Cloth/Arm2_cloth")}},
        {CLOTH, Pants,        "Pants",        HIDEABLE, {At("Cloth/Pants_cloth"),
                                                         At("Cloth/Leg1_cloth"), At("Cloth/Leg2_cloth"),
                                                         At("Cloth/Leg1_over_cloth", "Cloth/Leg1_Top-Shoe"),
                                                         At("Cloth/Leg2_over_cloth", "Cloth/Leg2_Top-Shoe"),
                                                         At(foot1 + "/foot1_sock"), At(foot2 + "/foot2_sock")}},
        {CLOTH, Skirt,        "Skirt",        HIDEABLE, {At("Cloth/Skirt_cloth"),
                                                         At("Cloth/SkirtR_cloth"), At("Cloth/SkirtL_cloth")}},
        {CLOTH, Shoes,        "Shoes",        HIDEABLE, {At(foot1 + "/foot1_shoe"), At(foot2 + "/foot2_shoe"),
                                                         At("Cloth/Leg1_Top-Shoe"), At("Cloth/Leg2_Top-Shoe")}},
    };
    // clang-format on
}

}  // namespace

// The table is built on the first call and is never changed or moved afterwards, so spans and item
// pointers stay valid until the program's static objects are destroyed.
std::span<const CharacterStructureItem> Items() {
    static const auto s_CharacterStructure = MakeTable();
    return s_CharacterStructure;
}

const CharacterStructureItem* GetItemByElement(EStructureElements element) {
    const auto index = static_cast<size_t>(element);
    // `COUNT` and values outside the enumeration give null; a negative one turns into a huge index
    // and fails the same test.
    return index < ELEMENT_COUNT ? &Items()[index] : nullptr;
}

const CharacterStructureItem* GetItemByTitle(std::string_view title) {
    // The comparison is exact, including letter case. Both calls to `Items` view the same static
    // table, so the iterator found here can be compared with the end from the next call.
    const auto found = std::ranges::find(Items(), title, &CharacterStructureItem::Title);
    return found == Items().end() ? nullptr : &*found;
}

}  // namespace harvelle::CharacterStructure
