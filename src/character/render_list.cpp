/*
 * Collects one slot per rig element, indexed by the element's numeric value, and turns the slots
 * into a drawable character. AvatarToSceneCharacter runs the whole path: it adds the chosen option
 * of each category in turn, fills the gaps, then copies the slots out. Later categories overwrite
 * earlier ones on a shared element.
 */
#include "character/render_list.h"

#include "character/character_parts_list.h"
#include "foundation/records/body_data.h"

namespace harvelle {

using CharacterStructure::EStructureElements;

RenderList::RenderList() {
    for (const CharacterStructureItem& row : CharacterStructure::Items())
        mParts[static_cast<size_t>(row.StructureElement)] = {row.StructurePart, row.StructureElement};
}

void RenderList::Add(const BodyPartData* option, const TintSet& tintSet) {
    if (!option) return;
    for (const BodyPartData::StructureEntry& entry : option->mElements) {
        const auto element = static_cast<size_t>(entry.mElement);
        // Entries whose element value lies outside the rig are skipped, as there is no slot for
        // them.
        if (element >= mParts.size()) continue;
        mParts[element].Name = entry.mName;
        mParts[element].TintColors = tintSet;
    }
}

void RenderList::FillRequiredParts() {
    for (SceneCharacterPart& part : mParts) {
        // Needs at least one catalogue part for such an element, because front() is taken
        // unchecked.
        if (part.Name.empty() && !CharacterStructure::GetItemByElement(part.StructureElement)->CanBeHidden)
            part.Name = CharacterPartsList::GetItemsByElement(part.StructureElement).front().Name;
    }
}

void RenderList::Hide(EStructureElements element) {
    mParts.at(static_cast<size_t>(element)).Name.clear();
}

SceneCharacter RenderList::ToSceneCharacter() const {
    SceneCharacter character{.CharacterParts = {mParts.begin(), mParts.end()}};
    for (SceneCharacterPart& part : character.CharacterParts) {
        if (!part.TintColors) part.TintColors = mParts[static_cast<size_t>(EStructureElements::Face)].TintColors;
    }
    return character;
}

SceneCharacter AvatarToSceneCharacter(const BodyData& bodyData, const AvatarData* data) {
    RenderList list;
    // Null data ends the loop before its first pass, so the figure gets only the required parts.
    for (size_t i = 0; data && i < std::min(CATEGORY_COUNT, bodyData.mData.size()); ++i)
        list.Add(bodyData.mData[i].GetOption(data->mCategoryChoice[i]).get(), data->mCategoryColor[i]);
    list.FillRequiredParts();
    return list.ToSceneCharacter();
}

}  // namespace harvelle
