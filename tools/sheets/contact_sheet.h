#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"

namespace harvelle::sheets {

/// Labelled pictures of one size in a grid.
class ContactSheet {
public:
    explicit ContactSheet(int columns) : mColumns(columns) {}

    void Add(Bitmap picture, std::string label) { mCells.push_back({std::move(picture), std::move(label)}); }
    /// Writes a PNG and prints its name.
    void Write(const std::filesystem::path& file) const;

private:
    struct Cell {
        Bitmap picture;
        std::string label;
    };

    int mColumns;
    std::vector<Cell> mCells;
};

}  // namespace harvelle::sheets
