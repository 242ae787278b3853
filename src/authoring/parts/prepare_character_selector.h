#pragma once

#include "character/scene_character.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class Dropdown;
class ScenesController;

/// A screen for trying parts on a walking character: one drop-down for each rig element.
class PrepareCharacterSelector final : public Behaviour {
public:
    /// The choice for one element, and its colours.
    class DropdownItem final : public Wrapper {
    public:
        DropdownItem(int id, const Template& source, Node& parent, PrepareCharacterSelector& characterSelector);

        /// Empty for nothing.
        const std::string& GetCurrentPartName() const;
        const CharacterStructureItem& GetStructureItem() const { return m_StructureItem; }
        const TintSet& GetTintColors() const { return m_TintColors; }

    private:
        void OnDropdownValueChanged();

        PrepareCharacterSelector& m_CharacterSelector;
        const CharacterStructureItem& m_StructureItem;
        Dropdown& m_DropdownCtr;
        std::vector<std::string> m_DropdownValues;
        TintSet m_TintColors = MakeTintSet(Color::White());
    };

    /// The stage has the roots "Scenes" and "Canvas".
    explicit PrepareCharacterSelector(Node& node);

    /// Plays the walk from its start, with the chosen parts on the first character.
    void UpdateScene();

private:
    void Start() override { UpdateScene(); }

    ScenesController& m_ScenesCtr;
    std::vector<DropdownItem*> m_DropdownItems;  // in element order; owned by their objects
};

}  // namespace harvelle
