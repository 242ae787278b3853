#pragma once

#include <memory>
#include <string>

#include "platform/render/gl_context.h"
#include "platform/scene/geometry.h"

namespace harvelle {

class Input;

/// The app's resizable window, with its mouse, touch and keyboard.
class Window {
public:
    /// What has happened to the window itself.
    struct News {
        bool closed = false;
        bool needsRepaint = false;
    };

    /// Throws `std::runtime_error`, with a message fit to show, without a display or a usable OpenGL.
    Window(const std::string& title, Vec2i size);
    ~Window();

    /// It must not outlive the window.
    std::unique_ptr<GlContext> CreateContext();
    Vec2i PixelSize() const;
    /// Gives `input` the system's clipboard.
    void ShareClipboard(Input& input);
    /// Passes on all that the user has done since the last call.
    News PollEvents(Input& input);
    /// Switches text entry on with its candidates beside `field`, in pixels from the bottom left, or with null off.
    void SetTextEntry(const Rect* field);
    void Present();

private:
    struct Sdl;
    std::unique_ptr<Sdl> mSdl;
};

}  // namespace harvelle
