#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace harvelle {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// The folder of the running program, where its sibling programs are too.
std::filesystem::path ProgramFolder();

/// The app's read-only data folder, found from the program's own location.
std::filesystem::path ContentFolder();

}  // namespace harvelle
