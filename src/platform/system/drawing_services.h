#pragma once

#include "platform/render/graphics.h"
#include "platform/scene/random.h"
#include "platform/system/files.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"

namespace harvelle {

/// The services that drawing into textures needs, for programs that have no interface.
/// Throws `std::runtime_error` without content or without OpenGL.
class DrawingServices : public Services {
public:
    DrawingServices() {
        Emplace<Random>(0u);
        Emplace<Resources>(ContentFolder());
        Emplace<Graphics>(CreateHeadlessContext());
    }
};

}  // namespace harvelle
