/*
 * Drives the whole editor app through its interface and measures start, frame times, processor use
 * and memory. Each benchmark builds a `UsedApp`, whose constructor runs the app once to save a
 * user with a video and then drops it. The benchmark must therefore call `Start` before it uses
 * the editor, the driver or `Frame`. Each runs a single iteration, which holds a whole visit or
 * hundreds of frames, and passes its own measurements to `Figure` or the iteration's time to
 * `TimeTarget`.
 */
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <optional>

#include "editor/app.h"
#include "editor/catalogues.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/user_data.h"
#include "platform/audio/audio_source.h"
#include "platform/render/graphics.h"
#include "platform/system/driver.h"
#include "platform/ui/input.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "target.h"

namespace harvelle {
namespace {

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The app at 540 x 960, for a user with two avatars and a video of every sixth scene, with music.
class UsedApp {
public:
    // The first run exists only to fill the data folder. Dropping the app at the end leaves `mApp`
    // empty, and the next `Start` opens the same folder with the saved record in it.
    UsedApp() {
        Start();
        UserData& user = UserData::GetInstance();
        user.mAcceptedTOS = true;
        const int giver = user.AddAvatar(Catalogues::CreateDefaultAvatarByGender("Mia", EGender::Female));
        const int receiver = user.AddAvatar(Catalogues::CreateDefaultAvatarByGender("Leo", EGender::Male));
        const auto video = std::make_shared<VideoData>("Us", giver, receiver, VideoData::SpeechStyle::Text);
        video->mMusicId = 0;
        const auto& scenes = SceneDataArray::GetInstance()->mScenes;
        for (size_t i = 0; i < scenes.size(); i += 6)
            video->AddScene(std::make_shared<VideoData::Scene>(*scenes[i], *video));
        user.AddVideo(video);
        user.Save();
        mApp.reset();
    }

    /// Up to and including its first frame.
    void Start() {
        // `emplace` destroys an app that is still there before it builds the new one, so two apps
        // never share the folder.
        mApp.emplace(App::Options{.data = mFolder / "data", .service = mService.Url()});
        Frame();
    }

    void Frame() {
        mApp->GetEngine().RunFrame();
        Services::Get<Graphics>().Finish();
    }

    VideoEditor& Editor() { return mApp->Editor(); }
    Driver Ui() { return Driver(mApp->GetEngine()); }
    // Takes the first video of the loaded user, so there must be one; the constructor has saved
    // it.
    void Open(EditorTab tab) { Editor().EditVideo(UserData::GetInstance().mVideos.front(), tab); }

    void OpenCreator() {
        Editor().ShowCharacterCreator(UserData::GetInstance().mAvatars.front(), {}, /*weddingScene=*/false);
        Ui().Frames(4);
    }

    void OpenScenesTab() {
        Open(EditorTab::AddScenesNew);
        // One frame runs before the first check, so that the newly opened tab has had a turn
        // before its renders are asked about.
        do Frame();
        while (!Editor().GetSceneRender().AllRendersFinished());
    }

private:
    // Members are destroyed in reverse order, so the app goes first, while the service and the
    // folder that it was given still exist.
    TempFolder mFolder;
    LoopbackServer mService;
    std::optional<App> mApp;
};

// Takes a copy to sort, and needs at least one time. With 600 frames the median is element 300 and
// the 99th percentile is element 594, so five frames may be slower than the latter.
void ReportFrames(benchmark::State& state, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    Figure(state, "median frame", milliseconds[milliseconds.size() / 2], AtMost(16.7, "ms"));
    Figure(state, "99th percentile", milliseconds[milliseconds.size() * 99 / 100], AtMost(16.7, "ms"));
}

void StartToFirstFrame(benchmark::State& state) {
    UsedApp app;
    for (auto _ : state) app.Start();
    TimeTarget(state, 1.5, "s");
}
BENCHMARK(StartToFirstFrame)->Iterations(1);

void OpenScenesTab(benchmark::State& state) {
    UsedApp app;
    app.Start();
    for (auto _ : state) {
        // The same visit is timed twice in one app. The second follows a return to the home screen
        // and 60 untimed frames there, so it shows what reopening costs once the first visit has
        // done its work.
        Figure(state, "first", MillisecondsOf([&] { app.OpenScenesTab(); }), AtMost(1000, "ms"));
        app.Editor().BackToMyVideos(HomeTab::MyVideos);
        app.Ui().Frames(60);
        Figure(state, "again", MillisecondsOf([&] { app.OpenScenesTab(); }), AtMost(300, "ms"));
    }
}
BENCHMARK(OpenScenesTab)->Iterations(1);

void ScrollSceneGrid(benchmark::State& state) {
    UsedApp app;
    app.Start();
    app.OpenScenesTab();
    app.Ui().Frames(30);
    Input& input = app.Ui().GetEngine().GetInput();
    input.MovePointer({200, 480});
    std::vector<double> frames;
    for (auto _ : state) {
        for (int frame = 0; frame < 600; ++frame) {
            // The wheel turns one way for 150 frames and back for the next 150, twice over, so the
            // turns add up to zero. It is turned outside the timed call.
            input.TurnWheel({0, frame / 150 % 2 == 0 ? -0.2f : 0.2f});
            frames.push_back(MillisecondsOf([&] { app.Frame(); }));
        }
    }
    ReportFrames(state, std::move(frames));
}
BENCHMARK(ScrollSceneGrid)->Iterations(1);

/// The most that this process has held since `ResetPeakMemory`.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

void ResetPeakMemory() {
    // What earlier benchmarks have freed would still count.
    malloc_trim(0);
    // On Linux, writing 5 here sets the peak back to what is resident now. That is why the heap is
    // trimmed first: pages still held would become the new starting peak. The temporary stream is
    // flushed and closed at the end of the statement.
    std::ofstream("/proc/self/clear_refs") << 5;
}

void PreviewWholeVideo(benchmark::State& state) {
    UsedApp app;
    // Comes after the constructor, so the run that stores the user does not count, and before
    // `Start`, so the measured app counts from its beginning.
    ResetPeakMemory();
    app.Start();
    app.OpenScenesTab();
    app.Open(EditorTab::PreviewVideo);
    // Timing starts only when the music plays, so that the wait for it does not count as frames of
    // the preview.
    if (!app.Ui().RunUntil([&] { return app.Editor().Music().IsPlaying(); })) return state.SkipWithError("no music");
    std::vector<double> frames;
    for (auto _ : state) {
        // One time for each frame of the video, rounded down to whole frames.
        frames.resize(static_cast<size_t>(app.Editor().GetFullVideoRender().TotalDuration() / Engine::FRAME_SECONDS));
        for (double& frame : frames) frame = MillisecondsOf([&] { app.Frame(); });
    }
    ReportFrames(state, std::move(frames));
    Figure(state, "peak memory", PeakMegabytes(), AtMost(500, "MB"));
}
BENCHMARK(PreviewWholeVideo)->Iterations(1)->Repetitions(1);

void IdleHomeScreen(benchmark::State& state) {
    constexpr int FRAMES = 600;
    UsedApp app;
    app.Start();
    app.Ui().Frames(60);
    // `std::clock` adds up the processor time of the whole process, all threads included, and
    // leaves out time spent asleep. The share is taken of the time that the frames stand for: 0.5
    // s of work in 10 s of frames would be 5%.
    const std::clock_t start = std::clock();
    for (auto _ : state) app.Ui().Frames(FRAMES);
    const double busySeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    Figure(state, "share of a core", 100 * busySeconds / (FRAMES * Engine::FRAME_SECONDS), AtMost(5, "%"));
}
BENCHMARK(IdleHomeScreen)->Iterations(1);

void ShowLargestCategory(benchmark::State& state) {
    UsedApp app;
    app.Start();
    app.OpenCreator();
    for (auto _ : state) {
        app.Ui().Tap("ItemHair");
        // A thumbnail is drawn for three frames.
        for (int frame = 0; frame < 3; ++frame) app.Frame();
    }
    TimeTarget(state, 150, "ms");
}
BENCHMARK(ShowLargestCategory)->Iterations(1);

void DragOnColorWheel(benchmark::State& state) {
    UsedApp app;
    app.Start();
    app.OpenCreator();
    Driver ui = app.Ui();
    for (const char* path : {"ItemHair", "ColorPickButton", "ColorItemCustom"}) ui.Tap(path);
    // The wheel can be looked up only after the three taps have opened it.
    const Rect disc = ui.Find("ColorWheel/MainPanel/Image").rect;
    ui.Press(disc.Centre());
    std::vector<double> frames(600);
    for (auto _ : state) {
        for (float angle = 0; double& frame : frames) {
            // Adds 0.05 radians a frame, so 600 frames go round nearly five times. The circle's
            // radius is a third of the disc's width, which keeps the pointer inside the edge at
            // half the width.
            angle += 0.05f;
            frame = MillisecondsOf([&] {
                ui.Move(disc.Centre() + disc.Width() / 3 * Vec2(std::cos(angle), std::sin(angle)));
                Services::Get<Graphics>().Finish();
            });
        }
    }
    ReportFrames(state, std::move(frames));
}
BENCHMARK(DragOnColorWheel)->Iterations(1);

void OpenAndCloseCreator(benchmark::State& state) {
    UsedApp app;
    app.Start();
    // The driver holds a few megabytes more or less from one frame to the next, so the lowest readings are compared.
    const auto lowestHeap = [&](int visits) {
        size_t lowest = SIZE_MAX;
        for (int visit = 0; visit < visits; ++visit) {
            app.OpenCreator();
            app.Ui().Tap("ControlPanel/Cancel");
            app.Frame();
            const auto heap = mallinfo2();
            // Bytes in use in the arenas plus those in mapped blocks. Memory that was freed but is
            // still kept by the allocator is not in the sum.
            lowest = std::min(lowest, heap.uordblks + heap.hblkhd);
        }
        return static_cast<double>(lowest) / (1 << 20);
    };
    // Until the caches are full.
    lowestHeap(50);
    const double before = lowestHeap(25);
    for (auto _ : state) {
        // The first window of 25 visits and these 75 make 100 between the start of that window and
        // the start of the last one. A steady leak of 20 kB a visit would show as about 2 MB.
        lowestHeap(75);
        Figure(state, "growth over 100 visits", lowestHeap(25) - before, AtMost(1, "MB"));
    }
}
BENCHMARK(OpenAndCloseCreator)->Iterations(1)->Repetitions(1);

}  // namespace
}  // namespace harvelle
