/*
 * Measures the work on data behind the app: writing and reading the user record, fitting scenes to
 * music, preloading character art and dressing a rig. The user records and avatars are made up by
 * `BusyUser` and `RandomAvatar` from a generator with a fixed seed, so that repetitions get
 * comparable input. That input is prepared before the timed loops, which hold only the work in
 * question.
 */
#include <chrono>

#include "character/body_generator.h"
#include "character/character_rig.h"
#include "character/draw_character.h"
#include "character/preload_table.h"
#include "character/render_list.h"
#include "foundation/records/music_data.h"
#include "foundation/records/scene_list.h"
#include "foundation/records/user_data.h"
#include "platform/scene/stage.h"
#include "platform/system/drawing_services.h"
#include "scenes/scene_music_sync.h"
#include "target.h"

namespace harvelle {
namespace {

/// With every category filled.
std::shared_ptr<AvatarData> RandomAvatar(Random& random) {
    auto avatar = std::make_shared<AvatarData>();
    const auto any = [&] { return Color{random.Value(), random.Value(), random.Value(), 1}; };
    // The 1 keeps a draw of 0 from leaving the category empty.
    for (int& choice : avatar->mCategoryChoice) choice = 1 + random.Below(3);
    for (TintSet& tintSet : avatar->mCategoryColor) *tintSet = {any(), any(), any()};
    return avatar;
}

/// That many avatars, and as many videos of ten scenes.
UserData BusyUser(int count) {
    Random random(1);
    UserData user;
    VideoData::Scene scene;
    // The heart makes the text more than plain ASCII, so the record's reader and writer meet
    // multi-byte characters as well.
    scene.mItems.assign(3, {false, "Happy birthday, {name2}! ❤", "Balloon", "text-anim1"});
    for (int i = 0; i < count; ++i) {
        user.AddAvatar(RandomAvatar(random));
        user.AddVideo(std::make_shared<VideoData>());
        // Adds a clone each time, not the one scene again. A count of 100 gives 1000 scenes with
        // 3000 items.
        for (int n = 0; n < 10; ++n) user.mVideos.back()->AddScene(scene.Clone());
    }
    return user;
}

void WriteUserRecord(benchmark::State& state) {
    const UserData user = BusyUser(100);
    // `DoNotOptimize` keeps the compiler from dropping a result that nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(user.ToJson());
    TimeTarget(state, 25, "ms");
}
BENCHMARK(WriteUserRecord);

void ReadUserRecord(benchmark::State& state) {
    // The text is made once, outside the loop, so that only the reading is timed.
    const std::string text = BusyUser(100).ToJson();
    for (auto _ : state) benchmark::DoNotOptimize(UserData::LoadFromString(text));
    TimeTarget(state, 50, "ms");
}
BENCHMARK(ReadUserRecord);

/// Linear growth would give 4, and quadratic 16.
void UserRecordGrowth(benchmark::State& state) {
    // Times a full round trip, writing and then reading.
    const auto secondsFor = [](const UserData& user) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(UserData::LoadFromString(user.ToJson()));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const UserData small = BusyUser(100), large = BusyUser(400);
    double smallSeconds = 0, largeSeconds = 0;
    for (auto _ : state) {
        // Both sizes are timed in every iteration, so a slow spell of the machine tends to fall on
        // both. The ratio is that of the sums: 2 s against 9 s gives 4.5, which is within the
        // limit.
        smallSeconds += secondsFor(small);
        largeSeconds += secondsFor(large);
    }
    Figure(state, "cost of four times the data", largeSeconds / smallSeconds, AtMost(6, "times"));
}
BENCHMARK(UserRecordGrowth);

/// One iteration fits the catalogue's scenes, in turn, to one of the shipped musics, also in turn.
void FitScenesToMusic(benchmark::State& state, size_t count, double targetMs) {
    Services services;
    Services::Emplace<Resources>(ContentFolder());
    const auto musics = MusicDataArray::LoadFromAsset()->mMusics;
    std::vector<TimeRange> scenes;
    // Goes round the catalogue until there are enough scenes. The creator's row is passed over, so
    // `i` can run ahead of the number collected, and at least one other row is needed for the loop
    // to end.
    for (size_t i = 0; scenes.size() < count; ++i) {
        const SceneDescription& row = SceneList::Scenes()[i % SceneList::Scenes().size()];
        if (row.m_Title != SceneList::CREATOR_TITLE) scenes.push_back({row.m_TimeFrom, row.m_TimeTo});
    }
    size_t turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SceneMusicSync::FitToMusic(scenes, musics[turn++ % musics.size()].get()));
    TimeTarget(state, targetMs, "ms");
}
// The first number is only the name of the case; the second is the count and the third the target.
// Five times the scenes are allowed fifty times the time.
BENCHMARK_CAPTURE(FitScenesToMusic, 20, 20, 5);
BENCHMARK_CAPTURE(FitScenesToMusic, 100, 100, 250);

void PreloadCharacterArt(benchmark::State& state) {
    DrawingServices services;
    for (auto _ : state) {
        // Resources and table are set up anew in each iteration, before the cache that is built
        // after them. The cache is destroyed at the end of the iteration, so its cleanup is timed
        // as well.
        Services::Emplace<Resources>(ContentFolder());
        Services::Emplace<ResourceManager::PreloadTable>(SetupPreloads());
        ResourceManager cache(ResourceManager::LoadType::PRELOAD);
    }
    TimeTarget(state, 300, "ms");
}
BENCHMARK(PreloadCharacterArt);

void DrawAvatarOntoRig(benchmark::State& state) {
    DrawingServices services;
    Clock clock;
    Stage stage(clock);
    // One rig serves all iterations, so the benchmark measures changing a rig and not creating it.
    Node& rig = stage.Root().Instantiate(CharacterTemplate());
    Random random(1);
    const BodyData body = BodyGenerator::CreateBodyData(random);
    const std::array avatars{RandomAvatar(random), RandomAvatar(random)};
    size_t turn = 0;
    for (auto _ : state) {
        // The two avatars alternate, so each update has to replace what the previous one drew.
        const SceneCharacter character = AvatarToSceneCharacter(body, avatars[turn++ % avatars.size()].get());
        UpdateCharacter(rig, &character, "CharacterTop");
    }
    TimeTarget(state, 0.3, "ms");
}
BENCHMARK(DrawAvatarOntoRig);

}  // namespace
}  // namespace harvelle
