#pragma once

#include <filesystem>

#include "platform/system/engine.h"

namespace harvelle {

class MusicEditor;

/// One authoring screen on an engine of its own, put together the same way for the window, the driver and the tests.
class AuthoringApp {
public:
    enum class Tool { Parts, Markers };

    struct Options {
        Engine::Options engine;
        Tool tool = Tool::Parts;
        /// Where the marker tool keeps its catalogue; empty for nowhere. It goes on from the one that is there, or
        /// else from the app's.
        std::filesystem::path output;
    };

    /// Throws, with a message fit to show, when the screen cannot start.
    explicit AuthoringApp(const Options& options);

    Engine& GetEngine() { return mEngine; }
    /// Writes what has been edited; due before the program ends. False, after a message, when that fails.
    [[nodiscard]] bool Save();

private:
    Engine mEngine;
    MusicEditor* mMusicEditor = nullptr;  // owned by the stage
};

}  // namespace harvelle
