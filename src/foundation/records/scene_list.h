#pragma once

#include <span>

#include "foundation/records/scene_description.h"

/// The built-in catalogue of animated scenes.
namespace harvelle::SceneList {

/// The title of the character creator's own scenes, which are the last rows.
inline constexpr std::string_view CREATOR_TITLE = "CharacterCreator";

std::span<const SceneDescription> Scenes();
const SceneDescription* GetSceneByName(std::string_view name);

}  // namespace harvelle::SceneList
