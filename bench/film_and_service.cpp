/*
 * Measures the making of a one-minute film and the service's answers while such a film is being
 * made. Both use the play list from `OneMinute`. The film is rendered by a separate program, and
 * its time is also set against that of the encoder fed with ready frames, which shows how much is
 * spent on anything else. The service is loaded by 32 client threads, whose times are pooled into
 * one percentile.
 */
#include <atomic>
#include <future>

#include "platform/system/drawing_services.h"
#include "scenes/generate_test_json.h"
#include "scenes/projector.h"
#include "service/film/encoder.h"
#include "service/film/film.h"
#include "service/film/yuv.h"
#include "support/running_service.h"
#include "target.h"

namespace harvelle {
namespace {

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

ScenesSequence OneMinute() {
    ScenesSequence list;
    list.RestoreFromString(GenerateTestJSON::GetTestJSON());
    // A copy, because the next statement replaces the list that it comes from. Its characters and
    // items are used in all six scenes, which at 10 seconds each make the minute.
    const SceneSequenceItem couple = list.SceneParams.at(0);
    list = {.MusicId = 0, .MusicSegments = {{0, 40}, {10, 30}}};
    for (int round = 0; round < 2; ++round) {
        for (const char* scene : {"Mini-scene-Title1", "Mini-scene-Walk", "Scene-Cafe-short"})
            list.SceneParams.push_back({scene, 10, couple.SceneItems, couple.SceneCharacters});
    }
    return list;
}

/// The film's frames are too many to keep, so two seconds of each scene are drawn beforehand and played to and fro.
double SecondsToEncodeAlone(const std::filesystem::path& sound, const std::filesystem::path& output) {
    constexpr int SCENES = 3, KEPT = 60, FRAMES_A_SCENE = 300, FRAMES = 1800;
    const DrawingServices services;
    Projector projector(OneMinute(), FilmSize(1920));
    std::vector<std::vector<std::uint8_t>> frames;
    for (int scene = 0; scene < SCENES; ++scene) {
        // Keeps 60 pictures a scene, a thirtieth of a second apart, from its fourth second on:
        // scene 1 is drawn from 14 s to just under 16 s.
        for (int i = 0; i < KEPT; ++i) ToYuv420(projector.PictureAt(scene * 10 + 4 + i / 30.0), frames.emplace_back());
    }
    // The film's encoder is given this sound file, so it must be finished first. It is made
    // outside the timed part.
    Encoder silence = Encoder::ForSound(sound);
    silence.Write(std::vector<std::byte>(1 << 16));
    silence.Finish();
    return SecondsOf([&] {
        Encoder encoder = Encoder::ForFilm(FilmSize(1920), sound, output);
        for (int i = 0; i < FRAMES; ++i) {
            // Runs from 59 down to 0 and up again every 118 frames, so neighbouring frames stay
            // alike and no jump burdens the encoder. Frame 700 belongs to scene 2 and has step 51,
            // which gives picture 171 of 180.
            const int step = std::abs(i % (2 * KEPT - 2) - (KEPT - 1));
            encoder.Write(as_bytes(std::span(frames[static_cast<size_t>(i / FRAMES_A_SCENE % SCENES * KEPT + step)])));
        }
        encoder.Finish();
    });
}

void OneMinuteFilm(benchmark::State& state) {
    const TempFolder folder;
    if (WriteFileAtomically(folder / "list.json", OneMinute().ConvertToString()))
        return state.SkipWithError("no play list");
    double seconds = 0;
    for (auto _ : state) {
        seconds = SecondsOf([&] {
            ChildProcess render({ProgramFolder() / "harvelle-render", folder / "list.json", "-o", folder / "film.mp4"},
                                {.output = true});
            // Reads to the end before waiting, since a child can block when it writes to a pipe
            // that nobody empties.
            render.ReadAll();
            if (render.Wait() != 0) state.SkipWithError("the render failed");
        });
    }
    TimeTarget(state, 40, "s");
    Figure(state, "against encoding alone", seconds / SecondsToEncodeAlone(folder / "sound.m4a", folder / "alone.mp4"),
           AtMost(2.5, "times"));
}
BENCHMARK(OneMinuteFilm)->Iterations(1)->Repetitions(1);

/// Each client polls and saves 100 kB in turn, ten times a second: hundreds of times as often as the app does.
void ServiceDuringARender(benchmark::State& state) {
    constexpr int CLIENTS = 32, ROUNDS = 40;
    constexpr std::chrono::milliseconds PAUSE(100);
    const RunningService service;
    const std::string owner = service.NewSession(), data(100'000, 'x');
    service.Export(owner, OneMinute().ConvertToString());
    // Clients start only when the export has got past 1 percent, so that a render is really under
    // way.
    Eventually([&] { return service.Exports(owner).at(0).At("percent").AsDouble() > 1; });

    std::atomic<int> failures = 0;
    const auto client = [&] {
        std::vector<double> seconds;
        // A request that throws adds a failure and no time, because the exception leaves before
        // `push_back`. Other kinds of exception end the client and come out of `get` below.
        const auto timed = [&](const auto& request) {
            try {
                seconds.push_back(SecondsOf(request));
            } catch (const std::runtime_error&) {
                ++failures;
            }
        };
        const std::string session = service.NewSession();
        for (int id = 0; id < ROUNDS; ++id) {
            timed([&] { service.Exports(owner); });
            timed([&] {
                // The comparison adds 1 for any status but "SAVED", and 0 otherwise.
                failures +=
                    service.Save(session, std::to_string(id), id, data).At("result").At("saveStatus") != "SAVED";
            });
            std::this_thread::sleep_for(PAUSE);
        }
        return seconds;
    };
    std::vector<double> all;
    for (auto _ : state) {
        std::vector<std::future<std::vector<double>>> clients;
        // `std::launch::async` gives each client its own thread; a deferred one would run only at
        // `get`, one after another.
        for (int i = 0; i < CLIENTS; ++i) clients.push_back(std::async(std::launch::async, client));
        for (auto& times : clients) std::ranges::copy(times.get(), std::back_inserter(all));
    }
    std::ranges::sort(all);
    Figure(state, "failures", failures, AtMost(0, "requests"));
    // Without failures there are 32 x 40 x 2 = 2560 times, and element 2534 is taken. The factor
    // turns seconds into milliseconds.
    Figure(state, "99th percentile", all.at(all.size() * 99 / 100) * 1000, AtMost(100, "ms"));
}
BENCHMARK(ServiceDuringARender)->Iterations(1);

}  // namespace
}  // namespace harvelle
