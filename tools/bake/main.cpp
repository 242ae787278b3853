// Bakes the SVG sheets of one folder into the pictures and the index of another. See docs/art.md.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "sprite_baker.h"

namespace {

namespace fs = std::filesystem;
using namespace harvelle::bake;

/// Raise this when the same sheets are to give other pictures.
constexpr int BAKER_VERSION = 2;

// A file that cannot be opened gives an empty text, which is how a sheet without a stamp comes to
// be baked.
std::string ReadText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The text goes to a draft beside the file and is renamed over it, so an interrupted run
    // leaves the former file and not half of a new one.
    const fs::path draft = file.string() + ".new";
    // The flush brings write errors out before the stream is tested. The stream is closed at the
    // end of the condition, ahead of the rename.
    if (!(std::ofstream(draft) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

/// Returns the sheet's lines of the index, which a stamp keeps for as long as the sheet does not change.
std::string BakeSheet(const fs::path& source, const fs::path& name, const fs::path& output) {
    const Sheet sheet(source / name);
    const fs::path stamp = output / ".stamps" / (name.string() + ".txt");
    // A new baker version or a new fingerprint changes this line, and then the old stamp no longer
    // matches.
    const std::string heading = fmt::format("{} {}\n", BAKER_VERSION, sheet.Fingerprint());
    if (const std::string known = ReadText(stamp); known.starts_with(heading)) return known.substr(heading.size());

    // Pictures are about to be overwritten. If baking failed halfway and the old stamp were still
    // there, going back to the old sheet would match it and keep the mixed pictures.
    fs::remove(stamp);
    std::string lines;
    for (const Sheet::Sprite& sprite : sheet.Sprites()) {
        try {
            // The sheet's own name is not part of the path: sprite "ok" of "ui/buttons.svg"
            // becomes "ui/ok". Sheets of one folder therefore share their sprite names, and Bake
            // looks for clashes.
            lines += BakeSprite(sheet, sprite, output, name.parent_path() / sprite.name);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("sprite \"{}\": {}", sprite.name, error.what()));
        }
    }
    WriteText(stamp, heading + lines);
    return lines;
}

std::vector<fs::path> SheetsIn(const fs::path& source) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        // Files with a leading underscore are not baked themselves, but sheets can still refer to
        // them.
        if (entry.path().extension() == ".svg" && !entry.path().filename().string().starts_with('_')) {
            names.push_back(entry.path().lexically_relative(source));
        }
    }
    // Directory order is unspecified; sorting keeps the index the same from run to run.
    std::ranges::sort(names);
    return names;
}

/// Removes the pictures of sprites and the stamps of sheets that are gone.
void RemoveStrays(const fs::path& source, const fs::path& output, const std::map<std::string, fs::path>& sprites) {
    std::vector<fs::path> strays;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        const fs::path name = entry.path().lexically_relative(output).replace_extension();
        const bool stray = *name.begin() == ".stamps"
                               ? entry.is_regular_file() && !fs::exists(source / name.lexically_relative(".stamps"))
                               : entry.path().extension() == ".png" &&
                                     !sprites.contains(name.string().substr(0, name.string().rfind('@')));
        if (stray) strays.push_back(entry.path());
    }
    // Removal waits until the walk is over, so that the folder does not change under the iterator.
    for (const fs::path& stray : strays) fs::remove(stray);
}

bool Bake(const fs::path& source, const fs::path& output) {
    const std::vector<fs::path> names = SheetsIn(source);
    std::vector<std::string> lines(names.size());
    std::atomic<size_t> next = 0;
    std::atomic<bool> sound = true;
    const auto complain = [&](const fs::path& name, std::string_view problem) {
        fmt::print(stderr, "{}: {}\n", (source / name).string(), problem);
        sound = false;
    };
    {
        // The count of processors may be given as 0. The threads join at the end of this block, so
        // all lines are there before the index is put together.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (auto& worker : workers) {
            worker = std::jthread([&] {
                // The counter hands each index to one worker, so no two write the same element and
                // the lines need no lock.
                for (size_t i = next++; i < names.size(); i = next++) {
                    try {
                        lines[i] = BakeSheet(source, names[i], output);
                    } catch (const std::exception& error) {
                        complain(names[i], error.what());
                    }
                }
            });
        }
    }

    std::string index;
    std::map<std::string, fs::path> sprites;
    for (size_t i = 0; i < names.size(); ++i) {
        index += lines[i];
        std::istringstream sheetLines(lines[i]);
        for (std::string path, numbers; std::getline(sheetLines, path, '\t') && std::getline(sheetLines, numbers);) {
            if (const auto [first, added] = sprites.emplace(path, names[i]); !added) {
                complain(names[i], fmt::format("{} is also in {}", path, first->second.string()));
                // One overwrote the other's pictures, so both are baked again once this is mended.
                for (const auto& name : {names[i], first->second})
                    fs::remove(output / ".stamps" / (name.string() + ".txt"));
            }
        }
    }
    WriteText(output / "index.txt", index);
    // After a failure the sprites of the failed sheet are missing from the map, and their earlier
    // pictures would be taken for strays.
    if (sound) RemoveStrays(source, output, sprites);
    return sound;
}

}  // namespace

// Exits with 0 when all went well, 1 when something could not be baked and 2 for wrong arguments.
int main(int argc, char** argv) try {
    if (argc != 3) {
        const bool asked = argc == 2 && std::string_view(argv[1]) == "--help";
        fmt::print(asked ? stdout : stderr, "usage: harvelle-bake ART_FOLDER OUTPUT_FOLDER\n");
        return asked ? 0 : 2;
    }
    return Bake(argv[1], argv[2]) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "harvelle-bake: {}\n", error.what());
    return 1;
}
