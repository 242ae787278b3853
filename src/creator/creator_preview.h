#pragma once

#include "character/scene_character.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class Camera;
class ScenesController;
class TextureImage;

/// The live picture of the avatar: plays a creator scene on the shared scene player and films it for an image.
/// It wraps the top-level object "SceneCharacterCamera".
class CreatorPreview final : public Wrapper {
public:
    CreatorPreview(Node& stageRoot, TextureImage& display);

    /// Starts the scene unless it is the one that is playing; then only the character changes.
    void Show(std::string_view sceneName, const SceneCharacter& character);
    /// Films at as many pixels as the image covers now. A scene's middle square fills the image's width and stands on
    /// its bottom edge; above that, the image shows more of the scene.
    void FitToDisplay();
    /// An object behind the character, in whichever scene is playing.
    Node& Backdrop() const { return mBackdrop; }
    /// Stops the scene player and deletes the preview.
    void Close();

private:
    ScenesController& mSceneController;
    TextureImage& mDisplay;
    Camera& mCamera;
    Node& mBackdrop;
    std::string mCurrentSceneName;
};

}  // namespace harvelle
