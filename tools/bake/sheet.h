#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace harvelle::bake {

/// An SVG file as the baker sees it: its sprites, and one document with everything that they refer to.
class Sheet {
public:
    struct Sprite {
        std::string name;
        bool masked = false;
        int maxScale = 2;
        /// The group's transform as an SVG matrix.
        std::array<double, 6> placement{1, 0, 0, 1, 0, 0};
    };

    /// Throws `std::runtime_error` with what is wrong.
    explicit Sheet(const std::filesystem::path& file);

    const std::vector<Sprite>& Sprites() const { return mSprites; }
    /// A document of `width` by `height` that shows one sprite alone, through the SVG view box `view`.
    std::string DocumentOf(const Sprite& sprite, const std::array<double, 4>& view, int width, int height) const;
    /// Changes whenever the file or one that it refers to does.
    size_t Fingerprint() const { return mFingerprint; }

private:
    std::vector<Sprite> mSprites;
    std::string mAfterSize;  // the document from the root's other attributes on, without its closing tag
    size_t mFingerprint = 0;
};

}  // namespace harvelle::bake
