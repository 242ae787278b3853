#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "editor/video_editor.h"
#include "platform/system/engine.h"

namespace harvelle {

/// The whole app, put together the same way for the window, the driver and the flow tests.
class App {
public:
    struct Options {
        Engine::Options engine;
        std::filesystem::path data;
        /// The render service's address; without one the bundled service is started.
        std::optional<std::string> service;
        /// Where usage events are written; empty for nowhere.
        std::filesystem::path analytics;
        VideoEditor::Settings editor;
    };

    /// Throws, with a message fit to show, when the app cannot start.
    explicit App(const Options& options);

    Engine& GetEngine() { return mEngine; }
    VideoEditor& Editor() { return mEditor; }

private:
    Engine mEngine;
    VideoEditor& mEditor;
};

}  // namespace harvelle
