#pragma once

#include <memory>
#include <string_view>

#include "character/scene_character.h"
#include "foundation/ui/element.h"

namespace harvelle {

class Camera;
class RenderTexture;

/// What a portrait's camera sees, measured on the figure's drawing canvas (y downwards, the head's centre at 504, 240).
struct PortraitView {
    Vec2 centre;
    float height;
    Vec2i pixels;
    std::string_view pose = "stand";

    static constexpr PortraitView Thumbnail(Vec2 centre, float height) { return {centre, height, {256, 256}}; }
};

/// From above the tallest hat down to the knees: the view of every card and slot.
inline constexpr PortraitView STANDING_VIEW{{502, 480}, 1000, {256, 512}, "relaxed"};

/// The heights of the drawing canvas that stand at the top and the bottom of a box that shows the standing view.
struct PortraitCrop {
    float top, bottom;
};

inline constexpr PortraitCrop TO_THE_HIPS{-10, 790};
inline constexpr PortraitCrop HEAD_AND_SHOULDERS{50, 500};

/// Adds the `TextureImage` "TextureImage" to a box, sized so that the standing view shows in `crop`. It reaches beyond
/// the box, so the box or a stage around it must clip.
ui::Element AddPortraitImage(ui::Element box, PortraitCrop crop);

/// The same where nothing can clip: the image shows only the crop, and is as high as the box within `margin`.
ui::Element AddCroppedPortraitImage(ui::Element box, PortraitCrop crop, ui::Insets margin);

/// Adds "CharacterContainer", "RenderCamera" and a `Portrait` to `owner`, which has a `TextureImage` at `imagePath`.
void AddPortrait(Node& owner, std::string_view imagePath, const PortraitView& view = STANDING_VIEW,
                 bool facingLeft = false);

/// Films its object's own rig into a texture for a few frames after each drawing, and costs nothing otherwise.
/// Only frames in which the object is active count, so a portrait drawn on a hidden screen is there when that shows.
class Portrait final : public Behaviour {
public:
    static constexpr int DEFAULT_FRAMES = 3;

    Portrait(Node& owner, std::string_view imagePath, const PortraitView& view);

    void Draw(const SceneCharacter& character, int frames = DEFAULT_FRAMES);
    /// Starts filming, and returns the rig for the caller to draw on.
    Node& Expose(int frames = DEFAULT_FRAMES);
    /// Null until the first drawing.
    const std::shared_ptr<RenderTexture>& Target() const;

private:
    void Update() override;
    void SetFilming(bool filming);

    PortraitView mView;
    Node& mRig;
    Camera& mCamera;
    Node& mImage;
    int mWaitHide = 0;
};

}  // namespace harvelle
