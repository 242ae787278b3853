#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/render/texture.h"
#include "platform/scene/stage.h"
#include "platform/system/services.h"

namespace harvelle {

class Input;
class Window;
struct Screen;

/// One running app: its stage, its frame loop, and as `Services` its `Stage`, `Clock`, `Random`, `Resources`,
/// `Graphics`, `Screen`, `Input`, `Browser` and `HttpClient`, and with a window its `Speaker`. The app adds its own.
class Engine {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    struct Options {
        Vec2i size{540, 960};
        /// Without a title there is no window, no sound and no browser, and the time of day moves with the frames.
        std::optional<std::string> windowTitle;
        std::optional<std::uint64_t> seed;
        /// The time of day at which an engine without a window starts; by default now.
        std::optional<Clock::UtcTime> start;
    };

    /// Throws `std::runtime_error`, with a message fit to show, without content, a display or OpenGL.
    explicit Engine(const Options& options);
    ~Engine();

    Stage& GetStage() { return mStage; }
    Node& Root() { return mStage.Root(); }
    Input& GetInput() { return mInput; }
    Vec2i ScreenSize() const;
    /// For a process with several engines: makes this one's services the current ones. Frames do so themselves.
    void MakeCurrent() { mServices.MakeCurrent(); }

    /// The whole screen becomes the safe area.
    void Resize(Vec2i size);
    /// Runs a frame and draws it, unless it looks like the last.
    void RunFrame(double seconds = FRAME_SECONDS);
    /// Runs at most 60 frames a second until the window is closed.
    void Run();
    /// The last frame.
    Bitmap Screenshot();

private:
    std::unique_ptr<Window> mWindow;
    Services mServices;
    Screen& mScreen;
    Input& mInput;
    std::unique_ptr<RenderTexture> mOffscreen;
    std::uint64_t mPresented = 0;
    Stage mStage;
};

}  // namespace harvelle
