// The content author's tools. docs/content.md describes them.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "authoring/authoring_app.h"
#include "authoring/tool_page.h"
#include "character/body_generator.h"
#include "platform/scene/random.h"
#include "platform/system/files.h"
#include "platform/system/log.h"

namespace harvelle {
namespace {

void WriteBodyCatalogue(const std::filesystem::path& file) {
    Random random;
    if (const auto error = WriteFileAtomically(file, BodyGenerator::CreateBodyData(random).ToJson()))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), error.message()));
}

}  // namespace
}  // namespace harvelle

int main(int argc, char** argv) try {
    using namespace harvelle;
    CLI::App program("Tools for making Harvelle's content.", "harvelle-tools");
    AuthoringApp::Options options{.engine = {.size = TOOL_WINDOW_SIZE, .windowTitle = "Harvelle tools"}};
    program.require_subcommand(1)->add_subcommand("parts", "Try parts on a walking character");
    auto* markers = program.add_subcommand("markers", "Set the music's markers by ear");
    auto* catalogue =
        program.add_subcommand("body-catalogue", "Generate a body catalogue with every part, in random colours");
    markers->add_option("-o", options.output, "The music catalogue to go on with, or to make from the app's")
        ->type_name("FILE")
        ->required();
    catalogue->add_option("-o", options.output, "Where to write it")->type_name("FILE")->required();
    // Else a misspelt tool is reported as a missing one.
    const auto tools = program.get_subcommands([](const CLI::App*) { return true; });
    const auto isTool = [&](const CLI::App* tool) { return tool->check_name(argv[1]); };
    if (argc > 1 && argv[1][0] != '-' && std::ranges::none_of(tools, isTool))
        throw std::runtime_error(fmt::format("there is no tool {}: choose parts, markers or body-catalogue", argv[1]));
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return program.exit(help);
    }

    // Unlike the app's, the tools' log is for their user: what a choice named, how an audition was cut.
    Log::SetEnabled(true);
    if (*catalogue) {
        WriteBodyCatalogue(options.output);
        return 0;
    }
    if (*markers) options.tool = AuthoringApp::Tool::Markers;
    AuthoringApp app(options);
    // An output that cannot be written is better found before the work than after it.
    if (!app.Save()) return 1;
    app.GetEngine().Run();
    return app.Save() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "harvelle-tools: {}\n", error.what());
    return 1;
}
