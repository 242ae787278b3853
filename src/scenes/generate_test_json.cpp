/*
 * Builds one hard-coded play list and returns it as JSON. Character expands short rows of element,
 * part name and tints into a character, and GetTestJSON puts two of those into a single scene with
 * two text values.
 */
#include "scenes/generate_test_json.h"

#include "scenes/play_list.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;
using enum EStructureElements;

// Alpha is fixed at 255, so these colours are opaque.
Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color::From({r, g, b, 255});
}

struct Row {
    EStructureElements element;
    const char* name;
    TintSet tintSet;
};

// The structure part is looked up from the element, so that a row need not repeat it. The result
// is dereferenced directly, so rows may only use elements that GetItemByElement finds.
SceneCharacter Character(bool isMale, std::initializer_list<Row> rows) {
    SceneCharacter character{isMale};
    for (const auto& [element, name, tintSet] : rows) {
        character.CharacterParts.push_back(
            {CharacterStructure::GetItemByElement(element)->StructurePart, element, name, tintSet});
    }
    return character;
}

}  // namespace

std::string GenerateTestJSON::GetTestJSON() {
    const TintSet skin = MakeTintSet(Rgb(255, 185, 148));
    // The hair tints colour the eyebrows too, while both characters share the one skin tint.
    const TintSet hair1 = MakeTintSet(Rgb(147, 68, 71)), hair2 = MakeTintSet(Rgb(0, 0, 0));
    const TintSet eyes1 = MakeTintSet(Rgb(82, 49, 16)), eyes2 = MakeTintSet(Rgb(0, 0, 255));
    const TintSet mouth1 = MakeTintSet(Rgb(179, 99, 30)), mouth2 = MakeTintSet(Rgb(200, 0, 0));
    const TintSet clothes1 = MakeTintSet(Rgb(50, 50, 200), Rgb(0, 0, 100), Rgb(170, 255, 150));
    const TintSet clothes2 = MakeTintSet(Rgb(255, 150, 180), Rgb(200, 255, 170), Rgb(150, 200, 255));

    // clang-format off
    const SceneCharacter first = Character(false, {
        {Body, "Default", skin}, {Face, "Circle", skin}, {Hair, "Hair4", hair1}, {BackHair, "Back Hair4", hair1},
        {Eyebrowns, "Eyebrowns2", hair1}, {Eyes, "Eyes3", eyes1}, {Nose, "Nose1", skin}, {Mouth, "Default", mouth1},
        {Ears, "Ear1", skin}, {Arms, "Default", skin}, {Hands, "Default", skin}, {Legs, "Default", skin},
        {Feet, "Default", skin}, {Shirt, "Casual", clothes1}, {Pants, "Casual", clothes1}, {Shoes, "Casual", clothes1},
    });
    const SceneCharacter second = Character(true, {
        {Body, "Default", skin}, {Face, "Circle", skin}, {Hair, "Hair1", hair2},
        {Eyebrowns, "Eyebrowns3", hair2}, {Eyes, "Eyes1", eyes2}, {Nose, "Nose3", skin}, {Mouth, "Slim", mouth2},
        {Ears, "Ear1", skin}, {Arms, "Default", skin}, {Hands, "Default", skin}, {Legs, "Default", skin},
        {Feet, "Default", skin}, {Shirt, "School", clothes2}, {Skirt, "School", clothes2}, {Shoes, "School", clothes2},
    });
    // clang-format on

    ScenesSequence playList;
    // IconSelected is false in both values, so they are words to show, and only the first has an
    // animation. The duration is above 0 and therefore counts as it stands, instead of being
    // worked out from the slots. Music and loop keep their defaults.
    playList.SceneParams.push_back({
        .SceneName = "Mini-scene-Paper-roll",
        .Duration = 10,
        .SceneItems = {{false, "I love you!", "text-anim9"}, {false, "I love you!", ""}},
        .SceneCharacters = {first, second},
    });
    return playList.ConvertToString();
}

}  // namespace harvelle
