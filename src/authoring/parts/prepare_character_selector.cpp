/*
 * Fills a panel with drop-downs for the elements of a character and replays a walking scene
 * whenever one of them changes. Each item keeps its own part name and colours; on a change it
 * draws new colours for itself and calls UpdateScene, which collects the state of all items into
 * one character. A second character with fixed parts walks along for comparison. The items must
 * all exist before the first UpdateScene, which is why that call waits for Start.
 */
#include "authoring/parts/prepare_character_selector.h"

#include "authoring/parts/templates.h"
#include "character/character_parts_list.h"
#include "foundation/json/names.h"
#include "platform/scene/random.h"
#include "platform/scene/stage.h"
#include "platform/system/log.h"
#include "platform/system/services.h"
#include "platform/ui/dropdown.h"
#include "scenes/scenes_controller.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;

constexpr int DROPDOWN_ROW_COUNT = 11;
constexpr int DROPDOWN_X_STEP = 120;
constexpr int DROPDOWN_Y_STEP = 30;

Color RandomColor() {
    const auto level = [] { return static_cast<std::uint8_t>(Services::Get<Random>().Below(256)); };
    // Braces evaluate from left to right, so the three draws go to the channels in a fixed order.
    // The colour is fully opaque.
    return Color::From({level(), level(), level(), 255});
}

SceneCharacter ReferenceCharacter() {
    using enum EStructureElements;
    constexpr std::array<std::pair<EStructureElements, const char*>, 7> PARTS{{
        {Eyebrowns, "Eyebrowns1"},
        {Eyes, "Eyes2"},
        {Moustache, "Moustache3"},
        {Beard, "Beard"},
        {Shirt, "Business"},
        {Pants, "Business"},
        {Shoes, "Business"},
    }};
    // Plain white and fixed names keep this character the same from one replay to the next.
    const TintSet white = MakeTintSet(Color::White());
    SceneCharacter character{.IsMale = true};
    for (const auto& [element, name] : PARTS)
        character.CharacterParts.push_back(
            {CharacterStructure::GetItemByElement(element)->StructurePart, element, name, white});
    return character;
}

}  // namespace

PrepareCharacterSelector::DropdownItem::DropdownItem(int id, const Template& source, Node& parent,
                                                     PrepareCharacterSelector& characterSelector)
    : Wrapper(source, parent),
      m_CharacterSelector(characterSelector),
      m_StructureItem(*CharacterStructure::GetItemByElement(static_cast<EStructureElements>(id))),
      m_DropdownCtr(GetNode().Require<Dropdown>("Dropdown")) {
    RectOf(GetNode()).SetAnchoredPosition(
        Vec2i(DROPDOWN_X_STEP * (id / DROPDOWN_ROW_COUNT), -DROPDOWN_Y_STEP * (id % DROPDOWN_ROW_COUNT)));
    // An empty name stands for no part and comes first, so it is offered only for elements that
    // may be hidden.
    if (m_StructureItem.CanBeHidden) m_DropdownValues.emplace_back();
    for (const CharacterPartItem& part : CharacterPartsList::GetItemsByElement(m_StructureItem.StructureElement))
        m_DropdownValues.push_back(part.Name);

    std::vector<std::string> labels;
    // One label for each value in the same order, because GetCurrentPartName uses the drop-down's
    // index on the values.
    for (const std::string& name : m_DropdownValues)
        labels.push_back(fmt::format("{} - {}", m_StructureItem.Title, name.empty() ? "None" : name));
    m_DropdownCtr.SetOptions(std::move(labels));
    // Subscribed last, so filling in the options cannot run the handler on a half-built item.
    m_DropdownCtr.ValueChanged.Add(*this, [this](int) { OnDropdownValueChanged(); });
}

const std::string& PrepareCharacterSelector::DropdownItem::GetCurrentPartName() const {
    return m_DropdownValues.at(static_cast<size_t>(m_DropdownCtr.Value()));
}

void PrepareCharacterSelector::DropdownItem::OnDropdownValueChanged() {
    const auto group = m_StructureItem.StructurePart;
    const auto element = m_StructureItem.StructureElement;
    Log::Debug(R"(internal values: {} ({}, {}) = "{}")", m_DropdownCtr.Value(), EnumName(group), EnumName(element),
               GetCurrentPartName());

    // Black shows at once where a sprite uses a channel that its row does not count.
    const CharacterPartItem* part = CharacterPartsList::GetItemByName(group, element, GetCurrentPartName());
    // With no part found, as for the empty name, all channels get a random colour. A part that
    // counts 2 gets them on channels 0 and 1, and the others stay black.
    const int used = part ? part->GetTintColorsCntMax() : SpriteShaderTintColors::CHANNEL_COUNT;
    m_TintColors = MakeTintSet(Color::Black());
    for (int channel = 0; channel < used; ++channel) m_TintColors->Set(channel, RandomColor());
    // Only this item has new colours; the others hand over the ones they had, white if they were
    // never changed.
    m_CharacterSelector.UpdateScene();
}

PrepareCharacterSelector::PrepareCharacterSelector(Node& node)
    : Behaviour(node), m_ScenesCtr(node.GetStage().Root().Require<ScenesController>("Scenes")) {
    Node& panel = node.GetStage().Root().Require("Canvas/Panel");
    // The ids run through the elements in order, and UpdateScene adds the parts in that same
    // order.
    for (int id = 0; id < static_cast<int>(CharacterStructure::ELEMENT_COUNT); ++id)
        m_DropdownItems.push_back(&Spawn<DropdownItem>(id, CharacterPartDropdownTemplate(), panel, *this));
}

void PrepareCharacterSelector::UpdateScene() {
    SceneCharacter chosen;
    for (const DropdownItem* item : m_DropdownItems) {
        const CharacterStructureItem& row = item->GetStructureItem();
        chosen.CharacterParts.push_back(
            {row.StructurePart, row.StructureElement, item->GetCurrentPartName(), item->GetTintColors()});
    }
    // The order of the two characters matters: the chosen one takes the first place in the scene,
    // the reference the second.
    const SceneSequenceItem walk{std::string(WALKING_SCENE), 0, {}, {chosen, ReferenceCharacter()}};
    // The scene is written out as text and played from it, so whatever is to show up in the walk
    // has to survive ConvertToString.
    m_ScenesCtr.PlayScenesFromString(ScenesSequence{.SceneParams = {walk}}.ConvertToString());
}

}  // namespace harvelle
