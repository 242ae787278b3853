#include "authoring/parts/templates.h"

#include "authoring/tool_page.h"
#include "character/draw_character.h"
#include "character/render_list.h"
#include "foundation/records/body_data.h"
#include "foundation/records/scene_list.h"
#include "foundation/ui/widgets.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "scenes/scene_objects.h"
#include "scenes/scenes_controller.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

/// Canvas units to one of the panel, in which the drop-downs are placed.
constexpr float PANEL_SCALE = 3.8f;
constexpr Vec2 DROPDOWN_SIZE{440, 88};
/// Room in the open list for the longest label, "BackLongHair - Back Long Hair1", so that no two look alike.
constexpr float LIST_WIDTH = 640;

}  // namespace

Template WalkingSceneTemplate() {
    return {"Scenes", [](Node& root) {
                Node& scene = root.Instantiate(SceneTemplate(*SceneList::GetSceneByName(WALKING_SCENE)));
                // The reference character names no body of its own.
                const SceneCharacter bare = AvatarToSceneCharacter({}, nullptr);
                UpdateCharacter(scene.Require("CharacterContainer2"), &bare, "CharacterBottom");
                root.Add<ScenesController>(/*autoPlay=*/false);
                // As part of the scene it stops when that ends, and the last picture stays.
                auto& camera = scene.Instantiate(SceneCamerasTemplate()).Require<Camera>("SceneCamera");
                camera.SetScope(scene);
                camera.SetTarget(std::make_shared<RenderTexture>(TOOL_WINDOW_SIZE));
                camera.GetNode().SetActive(true);
            }};
}

Template PartSelectorTemplate() {
    return {
        "Canvas", [](Node& root) {
            const Element header = MakeToolPage(root, "Parts");
            AddLabel(header, "Hint", "Each choice takes new random colours and replays the walk.", BODY);
            const Element panel =
                Element(root).Add("Panel").At(TOP_LEFT, {PAGE_MARGIN, TOOL_HEADER_HEIGHT + 20}, {0, 0});
            panel.GetNode().SetScale(Vec2(PANEL_SCALE));

            // The third column is short, and the scene fills the room under it.
            const Element room = Element(root).Add("Stage").Fill({960, 500, PAGE_MARGIN, PAGE_MARGIN});
            const Element view = AddTexture(room.Add("Frame").At(TOP_LEFT, {}, {1560, 877}), "SceneView", INPUT_RADIUS);
            const Camera& camera = *root.Parent()->Require("Scenes").GetAllBelow<Camera>().at(0);
            view.Get<TextureImage>().SetTexture(camera.Target());
        }};
}

Template CharacterPartDropdownTemplate() {
    return {"CharacterPartDropdown", [](Node& root) {
                RectOf(root).Pin(TOP_LEFT, {0, 0}, DROPDOWN_SIZE);
                auto& caption = AddDropdown(root, "Dropdown", LIST_WIDTH).Fill().GetNode().Require<Label>("Text");
                TextStyle style = caption.Style();
                style.overflow = TextOverflow::Shrink;
                caption.SetStyle(style);
                root.SetScale(Vec2(1 / PANEL_SCALE));
            }};
}

}  // namespace harvelle
