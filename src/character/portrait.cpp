/*
 * Shows a posed character as a UI picture, by filming a private rig with its own camera into a
 * texture. `AddPortrait` builds rig and camera before the `Portrait`, whose constructor looks both
 * up by name. `Draw` and `Expose` start the filming, `Update` renders and counts the frames down,
 * and `SetFilming` switches rig, camera and updates together. The two image helpers only fit the
 * texture into a box.
 */
#include "character/portrait.h"

#include "character/character_rig.h"
#include "character/draw_character.h"
#include "character/figure.h"
#include "character/puppet.h"
#include "foundation/ui/surfaces.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace harvelle {

ui::Element AddPortraitImage(ui::Element box, PortraitCrop crop) {
    const ui::Element image = ui::AddTexture(box, "TextureImage");
    box.BySize([image, crop](ui::Element, Vec2 size) {
        // Box units for one canvas unit. A box 400 high with `TO_THE_HIPS` gives 400 / 800 = 0.5,
        // so the image becomes 250 by 500, with an offset of (390 - 480) * 0.5 = -45.
        const float scale = size.y / (crop.bottom - crop.top);
        const Vec2 shape = Vec2(STANDING_VIEW.pixels) / static_cast<float>(STANDING_VIEW.pixels.y);
        const float rise = (crop.top + crop.bottom) / 2 - STANDING_VIEW.centre.y;
        image.At(ui::CENTRE, {0, rise * scale}, shape * STANDING_VIEW.height * scale);
    });
    return image;
}

ui::Element AddCroppedPortraitImage(ui::Element box, PortraitCrop crop, ui::Insets margin) {
    // Turns a canvas height into a fraction of the view: 50 gives 0.07 and 500 gives 0.52 for
    // `HEAD_AND_SHOULDERS`.
    const auto fromTop = [](float y) { return 0.5f + (y - STANDING_VIEW.centre.y) / STANDING_VIEW.height; };
    const Rect uv{{0, fromTop(crop.top)}, {1, fromTop(crop.bottom)}};
    const Vec2 shape = Vec2(STANDING_VIEW.pixels) * uv.Size();
    const ui::Element image = ui::AddTexture(box, "TextureImage");
    image.Get<TextureImage>().SetUvRect(uv);
    box.BySize([image, shape, margin](ui::Element, Vec2 size) {
        image.At(ui::TOP, {0, margin.top}, shape * (size.y - margin.top - margin.bottom) / shape.y);
    });
    return image;
}

void AddPortrait(Node& owner, std::string_view imagePath, const PortraitView& view, bool facingLeft) {
    const Vec2 facing{facingLeft ? -1 : 1, 1};
    Node& rig = owner.Instantiate(CharacterTemplate());
    rig.SetScale(facing);
    StrikePose(rig, view.pose);

    Node& cameraObject = owner.AddChild("RenderCamera");
    // The camera is the rig's sibling and does not inherit its mirroring, so its position is
    // mirrored here.
    cameraObject.SetPosition(figure::InRig({view.centre.x, -view.centre.y}) * facing);
    auto& camera = cameraObject.Add<Camera>();
    camera.SetScope(rig);
    camera.SetEnabled(false);  // the portrait runs it, once it has fitted its size
    owner.Add<Portrait>(imagePath, view);
}

Portrait::Portrait(Node& owner, std::string_view imagePath, const PortraitView& view)
    : Behaviour(owner, Phase::Camera),
      mView(view),
      mRig(owner.Require("CharacterContainer")),
      mCamera(owner.Require<Camera>("RenderCamera")),
      mImage(owner.Require(imagePath)) {
    SetFilming(false);
}

void Portrait::Draw(const SceneCharacter& character, int frames) {
    UpdateCharacter(Expose(frames), &character, "CharacterTop");
}

Node& Portrait::Expose(int frames) {
    if (!Target()) mCamera.SetTarget(std::make_shared<RenderTexture>(mView.pixels));
    mImage.Require<TextureImage>().SetTexture(Target());
    mWaitHide = frames;
    SetFilming(true);
    return mRig;
}

const std::shared_ptr<RenderTexture>& Portrait::Target() const {
    return mCamera.Target();
}

void Portrait::Update() {
    // The rig grows with the canvas, which is 16/9 larger in landscape, and with a dialog that is still opening.
    mCamera.SetOrthographicSize(mView.height / 2 * mRig.WorldMatrix().MaxScale());
    mCamera.Render();
    // With 3 frames the third `Update` still renders, then stops; a count of 0 or less still gives
    // one picture.
    if (--mWaitHide <= 0) SetFilming(false);
}

void Portrait::SetFilming(bool filming) {
    mRig.SetActive(filming);
    mCamera.GetNode().SetActive(filming);
    SetEnabled(filming);
}

}  // namespace harvelle
