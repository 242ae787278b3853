#pragma once

#include <span>

#include "scenes/play_list.h"

namespace harvelle {

class Node;
struct SceneDescription;

/// Puts one use's texts and icons into a scene's slot objects. A slot without a value is emptied, surplus values
/// are ignored, and an object that is missing is passed over.
void FillSlots(Node& scene, const SceneDescription& row, std::span<const SceneCustomItemInstance> values);

}  // namespace harvelle
