/*
 * Reads whole files, and replaces or moves them so that a crash leaves no half-written file under
 * the final name. Both ways of writing sync the file before the rename and its folder afterwards.
 * The order matters: a rename that reached the disk before the bytes could expose an incomplete
 * file.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/system/file_descriptor.h"

namespace harvelle {
namespace {

// Call this right after the failure, before another call can change `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// A rename survives a power cut only once its folder is synced. Some file systems cannot, which is no failure.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const FileDescriptor handle(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle) fsync(handle.Get());
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // An empty file gives an empty string, while one that shrank since its size was taken gives
    // nothing.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // A fixed name, so that what a killed writer leaves behind goes with the next write.
    const auto draft = file.parent_path() / ("." + file.filename().string() + ".new");
    // `O_EXCL` refuses an existing file, so a leftover draft has to go first.
    unlink(draft.c_str());
    const FileDescriptor handle(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!handle || !handle.WriteAll(bytes) || fsync(handle.Get()) != 0 || rename(draft.c_str(), file.c_str()) != 0) {
        // Taken before `unlink`, which may overwrite `errno`.
        const std::error_code error = LastError();
        unlink(draft.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return {};
}

std::error_code MoveFileDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    const FileDescriptor handle(open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!handle || fsync(handle.Get()) != 0 || rename(from.c_str(), to.c_str()) != 0) return LastError();
    SyncFolder(to.parent_path());
    return {};
}

std::error_code CreatePrivateFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // True only when the folder was created, so an existing one keeps its permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    return error;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path ContentFolder() {
    // A program in `/opt/app/bin` finds `/opt/app/content`.
    return ProgramFolder().parent_path() / "content";
}

}  // namespace harvelle
