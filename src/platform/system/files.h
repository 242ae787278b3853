#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace harvelle {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file with one that only its owner can read. Whatever happens meanwhile, a crash or a full disk, the
/// file holds all of the old bytes or all of the new ones. A file has one writer at a time.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames a finished file, within its file system, so that it is whole under its new name even after a power cut.
[[nodiscard]] std::error_code MoveFileDurably(const std::filesystem::path& from, const std::filesystem::path& to);

/// Makes the folder where it is missing, for its owner only.
[[nodiscard]] std::error_code CreatePrivateFolder(const std::filesystem::path& folder);

/// The folder of the running program, where its sibling programs are too.
std::filesystem::path ProgramFolder();

/// The app's read-only data folder, found from the program's own location.
std::filesystem::path ContentFolder();

}  // namespace harvelle
