#pragma once

#include <memory>

namespace harvelle {

/// An OpenGL ES 3 context: a window's, or one without any surface.
class GlContext {
public:
    virtual ~GlContext() = default;
    virtual void MakeCurrent() = 0;
    /// A context without a surface that shares this one's textures, to be made current on another thread; none when
    /// this kind cannot share.
    virtual std::unique_ptr<GlContext> Share() { return nullptr; }
};

/// Throws `std::runtime_error`, with a message fit to show, when the machine has no usable OpenGL.
std::unique_ptr<GlContext> CreateHeadlessContext();

}  // namespace harvelle
