#pragma once

#include <string>
#include <string_view>

namespace harvelle::Utils {

/// A part that is absent is empty.
struct PathParts {
    std::string FolderPath;  ///< with its last separator
    std::string FileName;
    std::string Extension;  ///< without its dot

    bool operator==(const PathParts&) const = default;
};

/// Slashes and backslashes both separate.
PathParts ExplodePath(std::string_view path);

}  // namespace harvelle::Utils
