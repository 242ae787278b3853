/*
 * Times the editor with a large library: its start, a change of tab, scrolling and saving. A first
 * app, which lives only inside `StoreLibrary`, writes the avatars and videos to a temporary
 * folder. The benchmark then opens a second app on the same options and takes its figures in one
 * sequence, where each step relies on the screen that the one before has left.
 */
#include <algorithm>
#include <chrono>
#include <optional>

#include "editor/app.h"
#include "editor/catalogues.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/user_data.h"
#include "platform/render/graphics.h"
#include "platform/system/driver.h"
#include "platform/ui/input.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "target.h"

namespace harvelle {
namespace {

constexpr int COUNT = 100;

void StoreLibrary(const App::Options& options) {
    // Not used by name, but it must live while the records are filled and saved. It is gone on
    // return, before the benchmark starts its own.
    const App app(options);
    UserData& user = UserData::GetInstance();
    user.mAcceptedTOS = true;
    const auto& scenes = SceneDataArray::GetInstance()->mScenes;
    for (int i = 0; i < COUNT; ++i) {
        const auto avatar = Catalogues::CreateDefaultAvatarByGender("Avatar " + std::to_string(i), EGender(i % 3));
        for (const auto category : {ECategoryType::Hair, ECategoryType::Eyes, ECategoryType::Shirt}) {
            // Choices run from 0 to 16 and genders from 0 to 2, so the avatars differ: avatar 20
            // has gender 2 and choice 3.
            avatar->mCategoryChoice[static_cast<size_t>(category)] = i % 17;
        }
        user.AddAvatar(avatar);
    }
    // Videos name their avatars by number, so the avatars are added first. Video 99 pairs avatar
    // 99 with avatar 0.
    for (int i = 0; i < COUNT; ++i) {
        const auto video =
            std::make_shared<VideoData>("Video " + std::to_string(i), i, (i + 1) % COUNT, VideoData::SpeechStyle::Text);
        for (size_t k = 0; k < 8; ++k) {
            // Takes every sixth scene from the video's own number on, and wraps at the end of the
            // catalogue: video 3 begins with scenes 3, 9 and 15.
            video->AddScene(std::make_shared<VideoData::Scene>(*scenes[(i + 6 * k) % scenes.size()], *video));
        }
        user.AddVideo(video);
    }
    user.Save();
}

/// 100 avatars, and 100 videos of eight scenes, at 540 x 960.
void HundredAvatarsAndVideos(benchmark::State& state) {
    const TempFolder folder;
    const LoopbackServer service;
    const App::Options options{.data = folder / "data", .service = service.Url()};
    StoreLibrary(options);

    std::optional<App> app;
    // Up to the end of the frame that shows it.
    const auto millisecondsOf = [&](const std::function<void()>& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        app->GetEngine().RunFrame();
        Services::Get<Graphics>().Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        Figure(state, "start", millisecondsOf([&] { app.emplace(options); }), AtMost(1500, "ms"));
        Driver ui(app->GetEngine());
        // Lets the home screen run for a second or so of frames, so that the work of starting does
        // not fall into the next figure.
        ui.Frames(60);
        Figure(state, "change of tab", millisecondsOf([&] { ui.Tap("TabAvatars"); }), AtMost(300, "ms"));
        ui.Tap("TabVideos");
        ui.Frames(60);

        std::vector<double> frames(200);
        ui.Press({270, 800});
        for (float step = 0; double& frame : frames) {
            // The pointer moves on by 40 each frame, from 200 in the first to 8160 in the last,
            // without a release between them, so all 200 frames belong to one drag.
            frame = millisecondsOf([&] { app->GetEngine().GetInput().MovePointer({270, 160 + 40 * ++step}); });
        }
        std::ranges::sort(frames);
        Figure(state, "scrolling, median frame", frames[frames.size() / 2], AtMost(16.7, "ms"));
        Figure(state, "save", millisecondsOf([&] { app->Editor().SaveUserData(); }), AtMost(100, "ms"));
    }
}
BENCHMARK(HundredAvatarsAndVideos)->Iterations(1);

}  // namespace
}  // namespace harvelle
