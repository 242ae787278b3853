#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace harvelle::bake {

/// An SVG file as the baker sees it: its sprites, and one document with everything that they refer to.
class Sheet {
public:
    /// Half the side of the square around a sprite's origin in which it is drawn.
    static constexpr int REACH = 4096;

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
    /// A document that shows one sprite alone, around the middle of a square of twice `REACH`.
    std::string DocumentOf(const Sprite& sprite) const;
    /// Changes whenever the file or one that it refers to does.
    size_t Fingerprint() const { return mFingerprint; }

private:
    std::vector<Sprite> mSprites;
    std::string mUnclosedDocument;
    size_t mFingerprint = 0;
};

}  // namespace harvelle::bake
