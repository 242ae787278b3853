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

/// The digest that goes with a cloud save. Despite the name it is MD5, in 32 lower-case hexadecimal digits.
std::string SHA1Hash(std::string_view text);

}  // namespace harvelle::Utils
