#pragma once

#include "platform/scene/node.h"

namespace harvelle {

struct SceneDescription;

/// One catalogue scene, switched off, as its file in the content folder describes it.
/// Instantiating it throws `ScriptError` when that file is missing or has a mistake.
Template SceneTemplate(const SceneDescription& row);

/// The root "Scenes" with the scene player and all catalogue scenes. A scene with a mistake is reported and left out.
Template ScenesTemplate();

/// The root "SceneCameras" with the template camera "SceneCamera", which is switched off. A copy of that frames the
/// scene at its own local position once it is given that scene as its scope.
Template SceneCamerasTemplate();

}  // namespace harvelle
