/*
 * Measures what one frame of a scene costs at 960 x 540, for three chosen scenes and for the
 * slowest in the catalogue. `Screening` fills a play list for one scene and draws through it once
 * in coarse steps, so that the benchmarks time only later frames. It needs a `DrawingServices`
 * that was made before it and outlives it.
 */
#include <algorithm>
#include <chrono>
#include <cmath>

#include "foundation/records/scene_list.h"
#include "platform/system/drawing_services.h"
#include "scenes/generate_test_json.h"
#include "scenes/projector.h"
#include "target.h"

namespace harvelle {
namespace {

constexpr double FRAME = 1.0 / 60, LENGTH = 8;

/// A scene at 960 x 540 with both characters and every slot in use.
class Screening {
public:
    explicit Screening(std::string_view sceneName) : mProjector(PlayList(sceneName), {960, 540}) {
        // Pictures are decoded when they first show, which is not the cost of a frame.
        for (double time = 0; time <= LENGTH; time += 0.5) Draw(time);
    }

    void Draw(double time) {
        mProjector.DrawAt(time);
        Services::Get<Graphics>().Finish();
    }

private:
    // Keeps the first scene of the test list with its characters, and changes its name and items.
    // The scene must be in the catalogue, as the result of the lookup is used unchecked.
    static ScenesSequence PlayList(std::string_view sceneName) {
        ScenesSequence playList;
        playList.RestoreFromString(GenerateTestJSON::GetTestJSON());
        SceneSequenceItem& item = playList.SceneParams.at(0);
        item.SceneName = sceneName;
        item.SceneItems.clear();
        for (const SceneCustomItem& slot : SceneList::GetSceneByName(sceneName)->m_CustomItems) {
            // One item for each slot, in the slots' order: a text slot gets `false` and the
            // greeting, any other gets `true` and "Cat".
            item.SceneItems.push_back(
                {!slot.m_TextAvailable, slot.m_TextAvailable ? "Happy birthday!" : "Cat", "text-anim-scale"});
        }
        return playList;
    }

    Projector mProjector;
};

void SceneFrameAt960x540(benchmark::State& state, const char* sceneName) {
    const DrawingServices services;
    Screening screening(sceneName);
    double time = 0;
    // Moves on by a sixtieth of a second and starts over at 8 s, so 480 iterations cover the scene
    // once and weigh all its parts alike.
    for (auto _ : state) screening.Draw(time = std::fmod(time + FRAME, LENGTH));
    TimeTarget(state, 5, "ms");
}

/// One pass through the scene.
constexpr int FRAMES = 480;
BENCHMARK_CAPTURE(SceneFrameAt960x540, walk, "Mini-scene-Walk")->Iterations(FRAMES);
BENCHMARK_CAPTURE(SceneFrameAt960x540, cafe, "Scene-Cafe-short")->Iterations(FRAMES);
BENCHMARK_CAPTURE(SceneFrameAt960x540, title, "Mini-scene-Title1")->Iterations(FRAMES);

void AllScenesAt960x540(benchmark::State& state) {
    const DrawingServices services;
    double heaviest = 0;
    for (auto _ : state) {
        for (const SceneDescription& row : SceneList::Scenes()) {
            // Its first pass over the scene happens here, before the clock is read.
            Screening screening(row.m_Name);
            std::vector<double> frames;
            // Forty samples spread over the scene, from 0.1 s to 7.9 s.
            for (double time = 0.1; time < LENGTH; time += 0.2) {
                const auto start = std::chrono::steady_clock::now();
                screening.Draw(time);
                frames.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            std::ranges::sort(frames);
            // The median stands for the scene, so that a single slow frame does not decide. The
            // largest of these medians is then kept: scenes at 3, 7 and 5 ms give 7.
            heaviest = std::max(heaviest, frames[frames.size() / 2]);
        }
    }
    Figure(state, "a frame of the heaviest", heaviest, AtMost(8, "ms"));
}
BENCHMARK(AllScenesAt960x540)->Iterations(1);

}  // namespace
}  // namespace harvelle
