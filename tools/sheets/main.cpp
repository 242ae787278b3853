// Writes contact sheets of the art through the real renderer, for people to look at.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "foundation/records/scene_list.h"
#include "models.h"
#include "platform/system/drawing_services.h"
#include "sheets.h"

// The try block spans the whole function, so an exception from any writer ends as one line on
// stderr and exit code 1. Sheets written before it stay on disk.
int main(int argc, char** argv) try {
    using namespace harvelle;
    CLI::App app("Writes contact sheets of characters, clips and scenes.", "harvelle-sheets");
    // Exactly one subcommand must be given. Falling through lets the options of the app itself,
    // such as -o, come after the subcommand's name; subcommands inherit this when they are added,
    // so it has to be set first.
    app.require_subcommand(1)->fallthrough();
    std::filesystem::path folder;
    std::vector<std::string> names;
    sheets::StripOptions options{.fillings = {"default", "longest", "icons"}};
    app.add_option("-o", folder, "The folder to write into")->required();
    app.add_option("--at", options.times, "The seconds to show");
    // The range keeps the model numbers, 2 * couple and 2 * couple + 1, within the eight models:
    // couple 3 gives 6 and 7.
    app.add_option("--couple", options.couple, "Which of the model couples")
        ->check(CLI::Range(0, sheets::COUPLE_COUNT - 1));
    const auto* characters =
        app.add_subcommand("characters", "Every option, expression and outfit, and random avatars");
    sheets::CloseUpOptions closeUps;
    auto* closeUp = app.add_subcommand("closeup", "Outfits in the outfit poses, close up and mirrored");
    closeUp->add_option("outfits", closeUps.outfits, "Only these shirt options");
    closeUp->add_option("--pose", closeUps.poses, "Only these poses");
    closeUp->add_option("--view", closeUps.view, "Left, top, right and bottom on the figure's canvas")->expected(4);
    closeUp->add_option("--height", closeUps.height, "Of one picture")->check(CLI::Range(64, 2400));
    auto* clips = app.add_subcommand("clips", "The shared clips");
    // Clips and scenes can share one list of names because only one subcommand runs.
    clips->add_option("names", names, "Only these");
    auto* scenes = app.add_subcommand("scenes", "A strip of frames for each scene");
    scenes->add_option("names", names, "Only these");
    scenes->add_option("--texts", options.fillings, "What fills the slots")
        ->check(CLI::IsMember({"default", "longest", "icons", "empty"}));
    scenes->add_option("--width", options.width, "Of one frame")->check(CLI::Range(160, 1920));
    scenes->add_flag("--still", options.stillOnly, "Only the moment that the catalogue shows");
    scenes->add_flag("--swap", options.swapped, "Exchanges the two");
    // Returns from main on a parse error or a request for help, so neither the drawing services
    // nor the folder are made in that case.
    CLI11_PARSE(app, argc, argv);

    // Has to outlive every writer below, as they draw through the services.
    const DrawingServices services;
    std::filesystem::create_directories(folder);
    if (*characters) sheets::WriteCharacterSheets(folder);
    if (*closeUp) sheets::WriteCloseUps(closeUps, folder);
    if (*clips) sheets::WriteClipSheet(names, options.times, options.couple, folder);
    if (*scenes) {
        // No names means all scenes of the list, each written to a file of its own.
        if (names.empty())
            std::ranges::transform(SceneList::Scenes(), std::back_inserter(names), &SceneDescription::m_Name);
        for (const std::string& name : names) sheets::WriteSceneStrip(name, options, folder);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "harvelle-sheets: {}\n", error.what());
    return 1;
}
