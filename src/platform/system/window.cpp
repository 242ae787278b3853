/*
 * Opens an SDL window for OpenGL ES 3 and turns SDL's events into calls on `Input`. The
 * constructor starts the video subsystem and makes the window, `CreateContext` then puts a GL
 * context on it, and `Present` shows what was drawn. Pointer positions arrive in window units from
 * the top left and are passed on in drawable pixels from the bottom left; the text entry field
 * goes the opposite way.
 */
#include "platform/system/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "platform/ui/input.h"

namespace harvelle {
namespace {

constexpr Vec2i SMALLEST{200, 200};

// SDL's last error follows the message in brackets, so call this before another SDL function can
// replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

class WindowContext final : public GlContext {
public:
    explicit WindowContext(SDL_Window* window) : mWindow(window), mContext(SDL_GL_CreateContext(window)) {
        if (!mContext) Fail("no usable OpenGL ES 3 was found");
        // Asks for one swap per screen refresh; a driver that refuses does not stop the app.
        SDL_GL_SetSwapInterval(1);
    }
    ~WindowContext() override { SDL_GL_DeleteContext(mContext); }

    void MakeCurrent() override { SDL_GL_MakeCurrent(mWindow, mContext); }

private:
    SDL_Window* mWindow;
    SDL_GLContext mContext;
};

}  // namespace

// Held as a member from the start of the constructor, so that an exception thrown there still
// closes the window. The destructor of `Window` itself would not run in that case.
struct Window::Sdl {
    ~Sdl() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Vec2i WindowSize() const {
        Vec2i size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        return size;
    }

    SDL_Window* window = nullptr;
};

Window::Window(const std::string& title, Vec2i size) : mSdl(std::make_unique<Sdl>()) {
    // The drawing functions that the app links are EGL's.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The click that brings the window to the front also counts as a click inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL holds the screen saver off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // Without a display SDL settles for a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is accepted even when it shows nothing; only SDL's own
    // fallback is refused.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open a window on");
    }
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0 && size.y > desktop.h) {
        constexpr int TITLE_BAR = 60;
        // Multiplies before dividing, because these are integers, and keeps the proportions: 1000
        // by 2000 on a desktop 1060 high becomes 500 by 1000.
        size = size * (desktop.h - TITLE_BAR) / size.y;
    }
    // SDL applies these attributes to windows made afterwards, so they must precede the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    mSdl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mSdl->window) Fail("cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(mSdl->window, SMALLEST.x, SMALLEST.y);
}

Window::~Window() = default;

std::unique_ptr<GlContext> Window::CreateContext() {
    return std::make_unique<WindowContext>(mSdl->window);
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(mSdl->window, &size.x, &size.y);
    // Never below 1 by 1, since `SetTextEntry` divides by this size.
    return glm::max(size, 1);
}

void Window::ShareClipboard(Input& input) {
    input.readClipboard = [] {
        // SDL hands over a copy that the caller has to free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text.get());
    };
    input.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

// Stops right after a left or right button event; what is still queued then waits for the next
// call.
Window::News Window::PollEvents(Input& input) {
    const auto moveTo = [&](int x, int y) {
        const Vec2 size = mSdl->WindowSize();
        // In a window of 800 by 600 units with 1600 by 1200 pixels, the point (100, 150) becomes
        // (200, 900).
        input.MovePointer(Vec2(x, size.y - static_cast<float>(y)) * Vec2(PixelSize()) / size);
    };
    News news;
    // SDL reports a finger as the left mouse button too.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                news.closed = true;
                break;
            case SDL_WINDOWEVENT:
                news.needsRepaint = true;
                break;
            case SDL_MOUSEMOTION:
                moveTo(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
                const auto button = event.button.button == SDL_BUTTON_LEFT ? PointerButton::Left : PointerButton::Right;
                // The pointer moves first, so that the press or release lands where the button
                // event happened.
                moveTo(event.button.x, event.button.y);
                (input.*(event.type == SDL_MOUSEBUTTONDOWN ? &Input::Press : &Input::Release))(button);
                // What a click opens or closes is laid out before the next event is looked at.
                return news;
            }
            case SDL_MOUSEWHEEL:
                input.TurnWheel({-event.wheel.preciseX, event.wheel.preciseY});
                break;
            case SDL_KEYDOWN:
                // Ctrl and the GUI key, which is Command on a Mac, set the same flag.
                input.PressKey({SDL_GetKeyName(event.key.keysym.sym), (event.key.keysym.mod & KMOD_SHIFT) != 0,
                                (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0});
                break;
            case SDL_KEYUP:
                input.ReleaseKey(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                input.EnterText(event.text.text);
                break;
            case SDL_TEXTEDITING:
                input.Compose(event.edit.text);
                break;
            default:
                break;
        }
    }
    return news;
}

// Does nothing while SDL's state already matches, so `field` is read only when entry is switched
// on.
void Window::SetTextEntry(const Rect* field) {
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();
    const Vec2 scale = Vec2(mSdl->WindowSize()) / Vec2(PixelSize());
    // The field's upper edge becomes a distance from the top: with 1200 pixels for 600 units, a
    // `max.y` of 900 gives 150.
    const Vec2i corner = Vec2(field->min.x, static_cast<float>(PixelSize().y) - field->max.y) * scale;
    const Vec2i size = field->Size() * scale;
    SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::Present() {
    SDL_GL_SwapWindow(mSdl->window);
}

}  // namespace harvelle
