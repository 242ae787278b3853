// The real app without a window, worked by commands on stdin. docs/testing.md lists them.

#include <iostream>

#include "apps/app_options.h"
#include "authoring/authoring_app.h"
#include "foundation/driver_protocol.h"
#include "platform/system/driver.h"
#include "platform/system/log.h"

int main(int argc, char** argv) try {
    using namespace harvelle;
    CLI::App program("Runs the app without a window. Reads a command a line, and answers each with a line of JSON.",
                     "harvelle-drive");
    std::string screen;
    std::filesystem::path output;
    // IsMember leaves just "parts" and "markers", so below any non-empty value other than "parts"
    // can be taken as the marker tool.
    auto* screenOption = program.add_option("--screen", screen, "An authoring screen in place of the app")
                             ->check(CLI::IsMember({"parts", "markers"}));
    program.add_option("-o", output, "Where the marker tool keeps its catalogue")
        ->type_name("FILE")
        ->needs(screenOption);
    const auto options = ParseAppOptions(program, argc, argv);
    if (!options) return 0;

    const auto serve = [](Engine& engine) {
        Driver driver(engine);
        ServeDriverCommands(driver, std::cin, std::cout);
    };
    if (screen.empty()) {
        // The temporary App lives until the end of this full expression, so its engine stays valid
        // while commands are served.
        serve(App(*options).GetEngine());
        return 0;
    }
    // As the tools do, on stderr.
    Log::SetEnabled(true);
    // Of the shared options only the engine's reach an authoring screen; the rest are parsed but
    // play no part here.
    AuthoringApp tool(
        {options->engine, screen == "parts" ? AuthoringApp::Tool::Parts : AuthoringApp::Tool::Markers, output});
    serve(tool.GetEngine());
    // Saving waits until the commands have been served, and a failed save becomes exit code 1.
    return tool.Save() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "harvelle-drive: {}\n", error.what());
    return 1;
}
