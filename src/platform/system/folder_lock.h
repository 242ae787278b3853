#pragma once

#include <chrono>
#include <filesystem>

#include "platform/system/file_descriptor.h"

namespace harvelle {

/// Keeps other programs off a data folder while it lives. The lock goes with the process, however that ends.
class FolderLock {
public:
    /// Makes the folder where it is missing. Throws `std::runtime_error`, with a message fit to show, when it is
    /// still taken after `patience` or cannot be used.
    explicit FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience = {});

private:
    FileDescriptor mFolder;
};

}  // namespace harvelle
