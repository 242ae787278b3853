#pragma once

#include "platform/scene/node.h"

namespace harvelle {

/// The marker tool's canvas.
Template MusicEditorTemplate();
Template AdminMusicItemTemplate();
Template AdminMusicSequenceItemTemplate();

}  // namespace harvelle
