/*
 * Builds the node trees that playback and rendering work on. Each catalogue row becomes a
 * switched-off scene staged from its script, with the player on the same root, and a separate root
 * holds the camera to copy. The work happens when a template is instantiated, not when these
 * functions return it.
 */
#include "scenes/scene_objects.h"

#include "foundation/records/scene_list.h"
#include "platform/render/camera.h"
#include "platform/system/log.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "scenes/scenes_controller.h"
#include "scenes/staging/scene_script.h"
#include "scenes/staging/staging.h"

namespace harvelle {

Template SceneTemplate(const SceneDescription& row) {
    // Holds the row by reference, so the row must outlive the instantiation.
    return {row.m_Name, [&row](Node& scene) {
                scene.SetActive(false);
                const auto read = [](const std::string& file) {
                    return Services::Get<Resources>().ReadText("Scenes/" + file);
                };
                const std::string file = row.m_Name + ".scene";
                const auto text = read(file);
                if (!text) throw ScriptError(file + ": the file is missing");
                // The script gets the same reader, so files it asks for also resolve under
                // "Scenes/".
                scene.Add<Staging>(SceneScript(*text, file, read), row);
            }};
}

Template ScenesTemplate() {
    return {"Scenes", [](Node& root) {
                for (const SceneDescription& row : SceneList::Scenes()) {
                    try {
                        root.Instantiate(SceneTemplate(row));
                    } catch (const ScriptError& error) {
                        Log::Report("{}", error.what());
                        // The node is already attached when its setup throws; left there, the
                        // player would find an incomplete scene by name.
                        root.Require(row.m_Name).Destroy();
                    }
                }
                root.Add<ScenesController>(/*autoPlay=*/false);
            }};
}

Template SceneCamerasTemplate() {
    return {"SceneCameras", [](Node& root) {
                root.Instantiate({"SceneCamera", [](Node& camera) {
                                      camera.SetActive(false);
                                      camera.Add<Camera>(SCENE_SIZE.y / 2).SetBackground(Color::Hex(0xFFF8F2));
                                  }});
            }};
}

}  // namespace harvelle
