/*
 * Builds one of two authoring screens under the engine's root. The marker tool first installs a
 * music catalogue as the shared instance, then adds the audio source and the editor. Only that
 * tool sets mMusicEditor, so Save has nothing to write for the parts screen and reports success.
 */
#include "authoring/authoring_app.h"

#include <fmt/core.h>

#include "authoring/markers/music_editor.h"
#include "authoring/markers/templates.h"
#include "authoring/parts/prepare_character_selector.h"
#include "authoring/parts/templates.h"
#include "platform/audio/audio_source.h"
#include "platform/system/files.h"

namespace harvelle {
namespace {

std::shared_ptr<MusicDataArray> LoadMusics(const std::filesystem::path& output) {
    std::error_code missing;
    // On failure file_size returns the largest value, not 0, so the size test alone would accept a
    // missing file.
    const bool resumes = file_size(output, missing) > 0 && !missing;
    const std::filesystem::path file = resumes ? output : ContentFolder() / MusicDataArray::FILE_NAME;
    auto musics = MusicDataArray::LoadFromString(ReadFile(file).value_or(""));
    if (!musics) throw std::runtime_error(fmt::format("{} is not a readable music catalogue", file.string()));
    return musics;
}

}  // namespace

AuthoringApp::AuthoringApp(const Options& options) : mEngine(options.engine) {
    Node& root = mEngine.Root();
    if (options.tool == Tool::Parts) {
        root.Instantiate(WalkingSceneTemplate());
        root.Instantiate(PartSelectorTemplate()).Add<PrepareCharacterSelector>();
    } else {
        MusicDataArray::SetInstance(LoadMusics(options.output));
        // AdminMusicPreview looks up "Music" from the root when it is constructed, so this node
        // has to come before the editor.
        root.AddChild("Music").Add<AudioSource>();
        mMusicEditor = &root.Instantiate(MusicEditorTemplate()).Add<MusicEditor>(options.output);
    }
}

bool AuthoringApp::Save() {
    return !mMusicEditor || mMusicEditor->Save();
}

}  // namespace harvelle
