/*
 * Measures how fast a stage with two full layers and a hundred small sprites is drawn into a 960 x
 * 540 texture. Everything is built and drawn once before the timed loop. Each iteration then moves
 * the parent node and draws the stage again.
 */
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/stage.h"
#include "platform/system/drawing_services.h"
#include "target.h"

namespace harvelle {
namespace {

void TwoLayersAndAHundredSprites(benchmark::State& state) {
    const DrawingServices services;
    const auto& resources = Services::Get<Resources>();
    Clock clock;
    Stage stage(clock);
    Node& scene = stage.Root().AddChild("Scene");
    for (const char* layer : {"Sets/Beach/sky", "Sets/Cafe/room"}) {
        Node& node = scene.AddChild("Layer");
        node.Add<SpriteRenderer>(resources.LoadSprite(layer));
        node.SetPosition({-480, 270});
    }
    // Each about as large as a head in a scene.
    for (int i = 0; i < 100; ++i) {
        Node& node = scene.AddChild("Sprite");
        node.Add<SpriteRenderer>(
            resources.LoadSprite("Characters/Character1/Human/Face/Hairs/Hair" + std::to_string(i % 25 + 1)));
        // Ten columns 80 apart and ten rows 45 apart: sprite 37 is in column 7 and row 3, at (200,
        // -85).
        node.SetPosition(Vec2(i % 10 * 80 - 360, i / 10 * 45 - 220));
        node.SetScale(Vec2(0.35f));
    }
    auto& camera = stage.Root().AddChild("Camera").Add<Camera>(270.f);
    camera.SetScope(scene);
    camera.SetTarget(std::make_shared<RenderTexture>(Vec2i(960, 540)));
    stage.RunFrame(0);
    for ([[maybe_unused]] auto _ : state) {
        // Moves to and fro by turns, so no frame repeats the previous layout: an x of 0 becomes
        // 0.5, then 0 again.
        scene.SetPosition({0.5f - scene.Position().x, 0});
        stage.RunFrame(0);
        Services::Get<Graphics>().Finish();
    }
    TimeTarget(state, 5, "ms");
}
BENCHMARK(TwoLayersAndAHundredSprites);

}  // namespace
}  // namespace harvelle
