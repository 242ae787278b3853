/*
 * Builds an app's services in the order in which they need each other, then turns elapsed time
 * into frames. `Run` polls the window, fits the picture to its size and hands the time since the
 * last pass to `RunFrame`, which advances the stage, ends the input's frame and draws. With a
 * window, a picture whose digest equals the last presented one is not drawn again; without one,
 * frames go to the offscreen texture.
 */
#include "platform/system/engine.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/audio/speaker.h"
#include "platform/net/http_client.h"
#include "platform/render/graphics.h"
#include "platform/scene/random.h"
#include "platform/system/browser.h"
#include "platform/system/files.h"
#include "platform/system/resources.h"
#include "platform/system/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"

namespace harvelle {
namespace {

Clock ClockFor(const Engine::Options& options) {
    return options.windowTitle ? Clock() : Clock(options.start.value_or(std::chrono::system_clock::now()));
}

/// The screen's picture holds textures, so graphics come before it and end after it.
Screen& StartDrawing(Window* window) {
    Services::Emplace<Resources>(ContentFolder());
    Services::Emplace<Graphics>(window ? window->CreateContext() : CreateHeadlessContext());
    return Services::Emplace<Screen>();
}

}  // namespace

// Members start in the order of their declaration: the window gives the graphics their context,
// the input needs the screen, and the stage needs the clock.
Engine::Engine(const Options& options)
    : mWindow(options.windowTitle ? std::make_unique<Window>(*options.windowTitle, options.size) : nullptr),
      mScreen(StartDrawing(mWindow.get())),
      mInput(Services::Emplace<Input>(mScreen)),
      mStage(Services::Emplace<Clock>(ClockFor(options))) {
    // Not owned: the stage ends before the services that its objects use.
    Services::Set(std::shared_ptr<Stage>(std::shared_ptr<void>(), &mStage));
    Services::Emplace<Random>(options.seed ? Random(*options.seed) : Random());
    Services::Emplace<Browser>(mWindow ? Browser::Mode::System : Browser::Mode::Recording);
    Services::Emplace<HttpClient>();
    if (mWindow) {
        Services::Emplace<Speaker>();
        mWindow->ShareClipboard(mInput);
    }
    // This also makes the offscreen texture, so it has to follow the graphics and come before the
    // first frame or screenshot.
    Resize(mWindow ? mWindow->PixelSize() : options.size);
}

Engine::~Engine() {
    // The stage and the offscreen texture end after this body and before the services, so this
    // engine's services must be current by then.
    MakeCurrent();
}

Vec2i Engine::ScreenSize() const {
    return mScreen.size;
}

void Engine::Resize(Vec2i size) {
    mScreen.size = size;
    mScreen.safeArea = {{0, 0}, size};
    mScreen.picture.Reset(size, Color::White());
    mOffscreen = std::make_unique<RenderTexture>(size);
    if (mScreen.canvas) mScreen.canvas->FitToScreen();
}

void Engine::RunFrame(double seconds) {
    MakeCurrent();
    mStage.RunFrame(seconds);
    mInput.EndFrame();
    auto& graphics = Services::Get<Graphics>();
    if (!mWindow) return graphics.Draw(mScreen.picture, *mOffscreen);
    const std::uint64_t digest = mScreen.picture.Digest();
    if (std::exchange(mPresented, digest) == digest) return;
    graphics.DrawToWindow(mScreen.picture);
    mWindow->Present();
}

void Engine::Run() {
    using SteadyClock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // After a stall, animations go on from about where they were.
    constexpr double LONGEST_FRAME = 0.25;
    constexpr auto FRAME = std::chrono::duration_cast<SteadyClock::duration>(Seconds(FRAME_SECONDS));
    for (auto last = SteadyClock::now(), due = last; mWindow;) {
        const auto [closed, needsRepaint] = mWindow->PollEvents(mInput);
        if (closed) break;
        // Forgets the presented digest, so that an unchanged picture is drawn again.
        if (needsRepaint) mPresented = 0;
        if (mWindow->PixelSize() != mScreen.size) Resize(mWindow->PixelSize());

        const auto now = SteadyClock::now();
        const double elapsed = Seconds(now - std::exchange(last, now)).count();
        // After a stall of 2 s the clock skips 1.75 s and the frame advances by 0.25 s.
        mStage.GetClock().Skip(std::max(elapsed - LONGEST_FRAME, 0.0));
        RunFrame(std::min(elapsed, LONGEST_FRAME));

        const Rect field = mInput.Focus() ? RectOf(*mInput.Focus()).ScreenRect() : Rect{};
        mWindow->SetTextEntry(mInput.Focus() ? &field : nullptr);
        // Counting from the last due time keeps the pace even when frames vary. After an overrun
        // the schedule restarts from now, so missed frames are not caught up in a burst.
        due = std::max(due + FRAME, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

Bitmap Engine::Screenshot() {
    MakeCurrent();
    auto& graphics = Services::Get<Graphics>();
    // With a window, frames bypass the offscreen texture, so the picture is drawn into it here
    // first.
    graphics.Draw(mScreen.picture, *mOffscreen);
    return graphics.ReadBack(*mOffscreen);
}

}  // namespace harvelle
