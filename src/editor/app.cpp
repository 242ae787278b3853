/*
 * Starts the app in a fixed order: the data folder is tried, the engine starts, and Assemble
 * registers the services and builds the node tree. The engine member is declared before the editor
 * because Assemble needs its root.
 */
#include "editor/app.h"

#include "character/preload_table.h"
#include "editor/catalogues.h"
#include "editor/interface_template.h"
#include "online/bundled_service.h"
#include "online/web/video_render_api.h"
#include "platform/audio/audio_source.h"
#include "platform/system/key_value_store.h"
#include "scenes/scene_objects.h"

namespace harvelle {
namespace {

/// A data folder that is taken or unusable is refused before a window flashes up.
const Engine::Options& AfterTryingDataFolder(const App::Options& options) {
    // The lock ends with this function, so it is free again when the services open the folder.
    const FolderLock trial(options.data);
    return options.engine;
}

VideoEditor& Assemble(Node& root, const App::Options& options) {
    // Services and catalogues come before the interface, so that the editor finds them in place
    // when it is constructed.
    Services::Emplace<KeyValueStore>(options.data);
    Services::Emplace<AnalyticsBackEnds>(options.analytics);
    Services::Emplace<ResourceManager::PreloadTable>(SetupPreloads());
    Catalogues::Init();
    if (options.service) {
        VideoRenderApi::GetInstance().SetBaseUrl(*options.service);
    } else {
        Services::Emplace<BundledService>(options.data);
    }

    root.Instantiate(ScenesTemplate());
    root.Instantiate(SceneCamerasTemplate());
    root.AddChild("Music").Add<AudioSource>();
    return root.Instantiate(InterfaceTemplate()).Add<VideoEditor>(options.editor);
}

}  // namespace

App::App(const Options& options)
    : mEngine(AfterTryingDataFolder(options)), mEditor(Assemble(mEngine.Root(), options)) {}

}  // namespace harvelle
