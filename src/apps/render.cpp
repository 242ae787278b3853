// Plays a play list without a window.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>
#include <utility>

#include "platform/system/drawing_services.h"
#include "platform/system/interruption.h"
#include "scenes/projector.h"
#include "service/film/film.h"

namespace harvelle {
namespace {

namespace fs = std::filesystem;

// An empty `times` selects a film, and any entry selects stills. Size() adds 8 before dividing by
// 16 to round the height: a width of 1000 gives 9008 / 16 = 563 for an exact 562.5.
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
        // Wraps the parse error with the file's name, which the parser was not given.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void WriteStills(Projector& projector, const std::vector<double>& times, const fs::path& folder) {
    for (const double time : times) {
        // All times are checked before the folder is made, so one bad value leaves nothing half
        // done on disk.
        if (!std::isfinite(time) || time < 0) throw std::runtime_error(fmt::format("--at: {} is not a time", time));
    }
    std::error_code error;
    // A folder that is already there is no error, so a second run writes over the stills of the
    // same numbers.
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot make the folder " + folder.string());
    for (size_t i = 0; i < times.size(); ++i) {
        const fs::path file = folder / fmt::format("{}.png", i);
        std::ofstream stream(file, std::ios::binary);
        // The flush forces buffered bytes out before the test below; otherwise a full disk could
        // show only in the destructor, where the failure is lost.
        stream << EncodePng(projector.PictureAt(times[i])) << std::flush;
        if (!stream) throw std::runtime_error("cannot write " + file.string());
    }
}

void WriteFilmWithProgress(const FilmPlan& plan, const Options& options) {
    Interruption::Catch();
    int reported = -1;
    const auto report = [&](double share) {
        const auto percent = static_cast<int>(share * 100);
        // The exchange stores the new percentage and returns the old one, so a line is printed
        // only on a change. Shares of 0.421 and 0.428 both give 42 and print once; starting from
        // -1 lets 0% through.
        if (std::exchange(reported, percent) == percent) return;
        fmt::print("{}{}%\n", PROGRESS_LINE, percent);
        std::fflush(stdout);
    };
    WriteFilm(plan, options.width, options.output, [&](double share) {
        // Throwing from the progress callback is what ends the film early; main then prints the
        // message and returns 1.
        if (Interruption::IsRequested()) throw std::runtime_error("interrupted");
        report(share);
    });
    // Makes sure that 100% is reported even if the last share fell short of 1; a repeated 100 is
    // swallowed by the exchange.
    report(1);
}

void Render(const Options& options) {
    ScenesSequence playList = ReadPlayList(options.playList);
    // Declared before the projector, and so destroyed after it.
    const DrawingServices services;
    if (options.times.empty()) return WriteFilmWithProgress({std::move(playList), *RequireMusics()}, options);
    Projector projector(std::move(playList), options.Size());
    WriteStills(projector, options.times, options.output);
}

}  // namespace
}  // namespace harvelle

int main(int argc, char** argv) try {
    harvelle::Options options;
    CLI::App app("Plays a play list without a window.", "harvelle-render");
    app.add_option("playlist", options.playList, "The play list, as JSON")->required();
    app.add_option("-o,--output", options.output, "The film (MP4), or with --at the folder for the stills")->required();
    app.add_option("--at", options.times, "Seconds to draw as 0.png, 1.png, ... in place of a film");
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
