#pragma once

#include <filesystem>
#include <string>

#include "sheet.h"

namespace harvelle::bake {

/// Writes all sizes of a sprite, and of its mask, to `output`/`path`, and returns their lines for the index.
/// A line is the resource path, a tab, the ink's box, the placement, and for each size its scale and pixel box.
/// The size of one pixel a unit is `path`.png, and the others are `path`@scale.png.
std::string BakeSprite(const Sheet& sheet, const Sheet::Sprite& sprite, const std::filesystem::path& output,
                       const std::string& path);

}  // namespace harvelle::bake
