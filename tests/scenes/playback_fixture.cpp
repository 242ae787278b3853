/*
 * Builds a stage with cameras, three scenes and their player, and supplies the video, avatars and
 * scene catalogue that the tests work on. AddScene fills the catalogue and the video together,
 * Step runs the stage in fixed frames, and Shows compares what was drawn with a reference picture.
 * Each stage frame also updates the scene renderer and then the full video, through the callback
 * given to BuildScenes.
 */
#include "playback_fixture.h"

#include "character/body_generator.h"
#include "foundation/records/scene_list.h"
#include "scenes/scene_objects.h"

namespace harvelle {
namespace {

ScenesController& BuildScenes(Node& root, std::initializer_list<const char*> names, std::function<void()> step) {
    // The controller's step comes before the player's own, which is the order that could cost a frame.
    root.AddChild("Controller").Add<EveryFrame>(std::move(step));
    root.Instantiate(SceneCamerasTemplate());
    Node& scenes = root.AddChild("Scenes");
    for (const char* name : names) scenes.Instantiate(SceneTemplate(*SceneList::GetSceneByName(name)));
    return scenes.Add<ScenesController>(/*autoPlay=*/false);
}

}  // namespace

// The callback uses members that are constructed after mPlayer. That works because it is merely
// stored here and first runs in a frame.
PlaybackFixture::PlaybackFixture()
    : mBodyData(BodyGenerator::CreateBodyData(Services::Get<Random>())),
      mPlayer(BuildScenes(mStage.Root(), {TITLE, CAFE, WALK}, [this] {
          mSceneRender.Update();
          mFullVideo.Update();
      })) {
    // A new catalogue for each fixture keeps the scenes added by one test out of the next.
    SceneDataArray::SetInstance(std::make_shared<SceneDataArray>());
    const auto addAvatar = [this](AvatarData avatar) { return mUserData.AddAvatar(avatar.Clone()); };
    mVideo->mAvatarId1 = addAvatar({.mName = "Red", .mGender = EGender::Male});
    mVideo->mAvatarId2 = addAvatar({.mName = "Blue", .mGender = EGender::Female});
}

std::shared_ptr<VideoData::Scene> PlaybackFixture::AddScene(const std::string& name) {
    const auto defaults =
        std::make_shared<SceneData>(SceneData{.mSceneName = name, .mScreenshotTime = SCREENSHOT_TIME});
    // A name without a row gets no items, which lets tests add scenes that cannot be played.
    if (const SceneDescription* row = defaults->GetDescription())
        defaults->mCustomItems.resize(row->m_CustomItems.size());
    SceneDataArray::GetInstance()->AddScene(defaults);
    auto scene = std::make_shared<VideoData::Scene>(*defaults, *mVideo);
    mVideo->AddScene(scene);
    return scene;
}

void PlaybackFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) mStage.RunFrame(FRAME);
}

testing::AssertionResult PlaybackFixture::Shows(Texture& texture, const Bitmap& picture) {
    const Bitmap shown = Services::Get<Graphics>().ReadBack(texture);
    // The loop below uses one index for both pictures, so their sizes must agree first.
    if (shown.Size() != picture.Size()) return testing::AssertionFailure() << "the sizes differ";
    size_t different = 0;
    for (size_t i = 0; i < shown.Pixels().size(); ++i) {
        const Color32 a = shown.Pixels()[i], b = picture.Pixels()[i];
        // Adds up the differences in red, green and blue and ignores alpha. Being off by 8 in all
        // three gives 24 and passes, while 8, 8 and 9 counts as different. Up to 20 such pixels
        // are accepted.
        different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
    }
    return (different <= 20 ? testing::AssertionSuccess() : testing::AssertionFailure())
           << different << " pixels differ";
}

}  // namespace harvelle
