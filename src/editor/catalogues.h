#pragma once

#include <memory>
#include <string>

#include "foundation/records/avatar_data.h"

namespace harvelle {
struct BodyData;
struct DefaultAvatarData;
struct MusicDataArray;
struct SceneDataArray;
}  // namespace harvelle

/// Sets up the four catalogues, and holds the content that stands in for a missing document.
namespace harvelle::Catalogues {

/// Each catalogue that is not among the `Services` yet is read from its document, or else built in.
/// Throws `std::runtime_error`, with a message fit to show, without a usable body catalogue.
void Init();

/// A copy of the default avatar of that gender, which the user record does not know yet.
std::shared_ptr<AvatarData> CreateDefaultAvatarByGender(std::string name, EGender gender);

/// Adds built-in defaults for the rows of the scene catalogue that have none.
void AutoAddNewScenes(SceneDataArray& scenes);

std::shared_ptr<DefaultAvatarData> BuiltInDefaultAvatars(const BodyData& bodyData);
std::shared_ptr<SceneDataArray> BuiltInScenes();
std::shared_ptr<MusicDataArray> BuiltInMusics();

}  // namespace harvelle::Catalogues
