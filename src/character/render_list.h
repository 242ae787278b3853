#pragma once

#include <array>

#include "character/scene_character.h"

namespace harvelle {

struct AvatarData;
struct BodyData;
struct BodyPartData;

/// Gathers the part and the tint set of each rig element, on the way to a drawn character.
class RenderList {
public:
    /// With nothing on any element.
    RenderList();

    /// Puts the option's parts on their elements, over whatever is there. Null adds nothing.
    void Add(const BodyPartData* option, const TintSet& tintSet);
    /// Gives each empty element that cannot be hidden its first part of the catalogue.
    void FillRequiredParts();
    /// Takes the element's part away and leaves its tint set.
    void Hide(CharacterStructure::EStructureElements element);

    /// One part for each element, in element order. Those without a tint set take the face's.
    SceneCharacter ToSceneCharacter() const;

private:
    std::array<SceneCharacterPart, CharacterStructure::ELEMENT_COUNT> mParts;
};

/// The avatar's options in its colours, sharing its tint sets; with null, a bare figure without any.
SceneCharacter AvatarToSceneCharacter(const BodyData& bodyData, const AvatarData* data);

}  // namespace harvelle
