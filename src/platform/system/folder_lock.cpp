#include "platform/system/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

#include "platform/system/files.h"

namespace harvelle {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error = CreatePrivateFolder(folder);
    if (!error) {
        mFolder = FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (mFolder && flock(mFolder.Get(), LOCK_EX | LOCK_NB) == 0) return;
        error = {errno, std::generic_category()};
    }
    if (error == std::errc::operation_would_block) {
        throw std::runtime_error(fmt::format("the data folder {} is in use by another Harvelle", folder.string()));
    }
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace harvelle
