// Plays a play list without a window.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>

#include "platform/system/drawing_services.h"
#include "scenes/projector.h"

namespace harvelle {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path playList;
    fs::path output;
    std::vector<double> times;
    int width = 1920;

    /// 16:9, to the nearest pixel.
    Vec2i Size() const { return {width, (width * 9 + 8) / 16}; }
};

ScenesSequence ReadPlayList(const fs::path& file) {
    const auto json = ReadFile(file);
    if (!json) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    try {
        ScenesSequence playList;
        playList.RestoreFromString(*json);
        return playList;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void WriteStills(Projector& projector, const std::vector<double>& times, const fs::path& folder) {
    for (const double time : times) {
        if (!std::isfinite(time) || time < 0) throw std::runtime_error(fmt::format("--at: {} is not a time", time));
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot make the folder " + folder.string());
    for (size_t i = 0; i < times.size(); ++i) {
        const fs::path file = folder / fmt::format("{}.png", i);
        std::ofstream stream(file, std::ios::binary);
        stream << EncodePng(projector.PictureAt(times[i])) << std::flush;
        if (!stream) throw std::runtime_error("cannot write " + file.string());
    }
}

void Render(const Options& options) {
    ScenesSequence playList = ReadPlayList(options.playList);
    const DrawingServices services;
    Projector projector(std::move(playList), options.Size());
    WriteStills(projector, options.times, options.output);
}

}  // namespace
}  // namespace harvelle

int main(int argc, char** argv) try {
    harvelle::Options options;
    CLI::App app("Plays a play list without a window.", "harvelle-render");
    app.add_option("playlist", options.playList, "The play list, as JSON")->required();
    app.add_option("-o,--output", options.output, "The folder for the stills")->required();
    app.add_option("--at", options.times, "Seconds to draw as 0.png, 1.png, ...")->required();
    app.add_option("--width", options.width, "In pixels; the picture is always 16:9")
        ->check(CLI::Range(16, 7680))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    harvelle::Render(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "harvelle-render: {}\n", error.what());
    return 1;
}
