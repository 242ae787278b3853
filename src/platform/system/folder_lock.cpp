/*
 * Takes an exclusive `flock` on the folder itself, trying again every 20 ms until `patience` runs
 * out, and holds it through the open descriptor.
 */
#include "platform/system/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

#include "platform/system/files.h"

namespace harvelle {

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::error_code error = CreatePrivateFolder(folder);
    if (!error) {
        mFolder = FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        while (mFolder) {
            if (flock(mFolder.Get(), LOCK_EX | LOCK_NB) == 0) return;
            // With the default patience of zero the deadline has already come, so there is a
            // single attempt. Errors other than a taken lock end the wait at once.
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        error = {errno, std::generic_category()};
    }
    if (error == std::errc::operation_would_block) {
        throw std::runtime_error(fmt::format("the data folder {} is in use by another Harvelle", folder.string()));
    }
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace harvelle
