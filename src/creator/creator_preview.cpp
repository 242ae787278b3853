/*
 * Plays a scene with the avatar on the scene player and renders it through a camera of its own
 * into the texture of a display image. Show chooses between starting a scene and updating the
 * running one, while FitToDisplay matches the camera and its texture to the image's size on
 * screen.
 */
#include "creator/creator_preview.h"

#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "scenes/scenes_controller.h"
#include "scenes/staging/staging.h"

namespace harvelle {

CreatorPreview::CreatorPreview(Node& stageRoot, TextureImage& display)
    : Wrapper(stageRoot.AddChild("SceneCharacterCamera")),
      mSceneController(stageRoot.Require<ScenesController>("Scenes")),
      mDisplay(display),
      mCamera(GetNode().Add<Camera>(SCENE_SIZE.y / 2)),
      mBackdrop(GetNode().AddChild("Backdrop")) {}

void CreatorPreview::Show(std::string_view sceneName, const SceneCharacter& character) {
    Node* scene = mSceneController.FindSceneObject(sceneName);
    // An unknown scene name leaves the current picture as it is.
    if (!scene) return;
    SceneSequenceItem item{.SceneName = std::string(sceneName), .SceneCharacters = {character}};
    if (sceneName == mCurrentSceneName) {
        mSceneController.PrepareScene(item, true);
        return;
    }
    mCurrentSceneName = sceneName;
    mSceneController.PlayScenesFromString(ScenesSequence{.SceneParams = {std::move(item)}}.ConvertToString());
    // At once, so that no frame shows an empty preview.
    mSceneController.ProcessScenesSequence();
    mCamera.SetScope(*scene);
    // The backdrop now hangs below the scene instead of the camera's node, which is why Close
    // destroys it separately.
    mBackdrop.SetParent(*scene);
}

void CreatorPreview::FitToDisplay() {
    const Vec2i pixels = glm::max(glm::round(mDisplay.GetRect().ScreenRect().Size()), 1.f);
    // For an image of 400 by 600 pixels, the half height is 1.5 times half the scene's height.
    // Raising the camera by the difference keeps the bottom edge in place. The minimum of one
    // pixel rules out a division by zero.
    const float halfHeight = SCENE_SIZE.y / 2 * static_cast<float>(pixels.y) / static_cast<float>(pixels.x);
    mCamera.SetOrthographicSize(halfHeight);
    GetNode().SetPosition({0, halfHeight - SCENE_SIZE.y / 2});
    if (mCamera.Target() && mCamera.Target()->Size() == pixels) return;
    mCamera.SetTarget(std::make_shared<RenderTexture>(pixels));
    mDisplay.SetTexture(mCamera.Target());
}

void CreatorPreview::Close() {
    mSceneController.StopScenes();
    mBackdrop.Destroy();
    Delete();
}

}  // namespace harvelle
