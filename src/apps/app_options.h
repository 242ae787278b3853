/*
 * Turns the command line into one App::Options in two stages: the parser first stores raw values,
 * then the size, site, service and data folder are checked or filled in. Printing the help
 * therefore returns before any of those later checks can throw. Bad input leaves as an exception,
 * which the callers' main reports on stderr with exit code 1. A program with options of its own
 * must add them before calling ParseAppOptions, because the parse happens inside it.
 */
#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "editor/app.h"
#include "online/web/video_render_api.h"
#include "platform/system/url.h"

// The command line that `harvelle` and `harvelle-drive` share.
namespace harvelle {

inline std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty value counts as unset, so the result does not depend on the working
    // directory.
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "harvelle";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::filesystem::path(home) / ".local/share/harvelle";
    throw std::runtime_error("there is no home folder: name a data folder with --data");
}

inline Vec2i ParseSize(const std::string& text) {
    constexpr int SMALLEST = 64, LARGEST = 4096;
    Vec2i size{0};
    char separator = 0;
    std::istringstream stream(text);
    // The eof test rejects trailing text: "540x960" ends the stream with its last digit, while
    // "540x960p" stops at the p and fails.
    const bool wellFormed = stream >> size.x >> separator >> size.y && separator == 'x' && stream.eof();
    if (!wellFormed || std::min(size.x, size.y) < SMALLEST || std::max(size.x, size.y) > LARGEST) {
        throw std::runtime_error(fmt::format("--size is WxH, each from {} to {}", SMALLEST, LARGEST));
    }
    return size;
}

inline std::string ParseSite(std::string url) {
    if (!IsWebUrl(url)) throw std::runtime_error("--site must be an http or https address");
    while (url.ends_with('/')) url.pop_back();
    return url;
}

/// Adds the app's options to those that `program` has, and reads them all. Nothing, when it has printed the help.
/// Throws, with a message fit to show, for a bad option.
inline std::optional<App::Options> ParseAppOptions(CLI::App& program, int argc, char** argv) {
    App::Options options;
    std::string size = "540x960";
    std::string site = "https://harvelle.example";
    program.add_option("--data", options.data, "Where your work is kept [the XDG data folder]")->type_name("DIR");
    program.add_option("--size", size, "Of the screen, in pixels")->type_name("WxH")->capture_default_str();
    program.add_option("--service", options.service, "The render service [start the bundled one]")->type_name("URL");
    program.add_option("--site", site, "The web site that links lead to")->type_name("URL")->capture_default_str();
    program.add_option("--analytics", options.analytics, "Write usage events here, as JSON lines")->type_name("FILE");
    auto* admin = program.add_flag("--admin", options.editor.adminMode, "Switch the authoring tools on");
    program.add_option("--admin-output", options.editor.adminOutput, "Where those write the body catalogue")
        ->type_name("FILE")
        ->needs(admin);
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        program.exit(help);
        return std::nullopt;
    }

    options.engine.size = ParseSize(size);
    options.editor.site = ParseSite(site);
    // An absent --service stays empty; only a given address is checked and replaced by the result.
    if (options.service) options.service = VideoRenderApi::CheckBaseUrl(*options.service);
    // The fallback is worked out only without --data, so a missing HOME does not matter when a
    // folder is named.
    if (options.data.empty()) options.data = DefaultDataFolder();
    return options;
}

}  // namespace harvelle
