#include <cmath>

#include "platform/system/drawing_services.h"
#include "scenes/generate_test_json.h"
#include "scenes/projector.h"
#include "target.h"

namespace harvelle {
namespace {

/// Posing and drawing one frame, with both characters and every slot in use.
void SceneFrameAt960x540(benchmark::State& state, const char* sceneName) {
    constexpr double FRAME = 1.0 / 60, LENGTH = 8;
    const DrawingServices services;
    ScenesSequence playList;
    playList.RestoreFromString(GenerateTestJSON::GetTestJSON());
    SceneSequenceItem& item = playList.SceneParams.at(0);
    item.SceneName = sceneName;
    item.SceneItems.assign(3, {false, "Happy birthday!", "text-anim-scale"});
    item.SceneItems.resize(5, {true, "Cat"});

    Projector projector(playList, {960, 540});
    const auto draw = [&](double time) {
        projector.DrawAt(time);
        Services::Get<Graphics>().Finish();
    };
    // Pictures are decoded when they first show, which is not the cost of a frame.
    for (int second = 0; second <= LENGTH; ++second) draw(second);
    double time = 0;
    for (auto _ : state) draw(time = std::fmod(time + FRAME, LENGTH));
    TimeTarget(state, 5, "ms");
}

/// One pass through the scene.
constexpr int FRAMES = 480;
BENCHMARK_CAPTURE(SceneFrameAt960x540, walk, "Mini-scene-Walk")->Iterations(FRAMES);
BENCHMARK_CAPTURE(SceneFrameAt960x540, cafe, "Scene-Cafe-short")->Iterations(FRAMES);
BENCHMARK_CAPTURE(SceneFrameAt960x540, title, "Mini-scene-Title1")->Iterations(FRAMES);

}  // namespace
}  // namespace harvelle
