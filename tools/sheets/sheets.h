#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace harvelle::sheets {

/// Every option, every expression, random avatars, and every outfit in several poses.
void WriteCharacterSheets(const std::filesystem::path& folder);
/// Shared clips, all of them when none is named, at a few moments each.
void WriteClipSheet(const std::vector<std::string>& clips, const std::vector<double>& times, int couple,
                    const std::filesystem::path& folder);

struct CloseUpOptions {
    std::vector<std::string> outfits, poses;       ///< none: all
    std::vector<float> view{260, 320, 760, 1000};  ///< left, top, right, bottom on the figure's canvas
    int height = 800;
};

/// Outfits in the poses of the outfit sheets, as seen through a small part of the canvas, each also mirrored.
void WriteCloseUps(const CloseUpOptions& options, const std::filesystem::path& folder);

struct StripOptions {
    std::vector<double> times;  ///< none: spread over the scene
    std::vector<std::string> fillings;
    int couple = 0;
    bool swapped = false;
    bool stillOnly = false;  ///< just the moment that the catalogue shows
    int width = 480;
};

/// Frames of one scene with each filling of its slots.
void WriteSceneStrip(const std::string& scene, const StripOptions& options, const std::filesystem::path& folder);

}  // namespace harvelle::sheets
