/*
 * Creates OpenGL ES 3 contexts through EGL without a window or surface. CreateHeadlessContext()
 * makes an independent one, and Share() makes further ones that see its textures.
 */
#include "platform/render/gl_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace harvelle {
namespace {

class HeadlessContext final : public GlContext {
public:
    explicit HeadlessContext(EGLContext sharing = EGL_NO_CONTEXT)
        : mDisplay(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        // The display is shared by all contexts of the process, so it is never terminated.
        constexpr std::array<EGLint, 3> ATTRIBUTES{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // A step that fails leaves `mContext` at EGL_NO_CONTEXT, so the one test below catches
        // each of them.
        if (mDisplay != EGL_NO_DISPLAY && eglInitialize(mDisplay, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            mContext = eglCreateContext(mDisplay, EGL_NO_CONFIG_KHR, sharing, ATTRIBUTES.data());
        }
        if (mContext == EGL_NO_CONTEXT) {
            throw std::runtime_error(
                "no usable OpenGL ES 3 was found (are libegl-mesa0 and libgl1-mesa-dri installed?)");
        }
    }

    ~HeadlessContext() override {
        // A context that is still current is not destroyed until it is released, so it is let go
        // first.
        eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(mDisplay, mContext);
    }

    void MakeCurrent() override {
        // EGL keeps a current context per thread, so the switch is spared only on a thread that
        // already has this one.
        if (eglGetCurrentContext() != mContext) eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext);
    }

    std::unique_ptr<GlContext> Share() override { return std::make_unique<HeadlessContext>(mContext); }

private:
    EGLDisplay mDisplay;
    EGLContext mContext = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<GlContext> CreateHeadlessContext() {
    return std::make_unique<HeadlessContext>();
}

}  // namespace harvelle
