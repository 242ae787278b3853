// The app, in a window.

#include "apps/app_options.h"

int main(int argc, char** argv) try {
    CLI::App program("Build cartoon avatars, put them into scenes, and send the film to someone you love.", "harvelle");
    auto options = harvelle::ParseAppOptions(program, argc, argv);
    if (!options) return 0;
    options->engine.windowTitle = "Harvelle";
    // The temporary App is destroyed at the end of this statement, after Run has returned, so the
    // engine does not outlive its owner.
    harvelle::App(*options).GetEngine().Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "harvelle: {}\n", error.what());
    return 1;
}
