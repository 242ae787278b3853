#pragma once

#include <filesystem>
#include <optional>

#include "platform/system/child_process.h"

namespace harvelle {

/// The render service that comes with the app, on a free loopback port. One of the `Services`, to be made on the main
/// thread. It ends with this object, and with the app however that ends.
class BundledService {
public:
    /// Starts it with its data in `service` under the app's folder, and points the `VideoRenderApi` at it. Nothing
    /// waits here; requests wait until it listens. When it cannot start, stderr says so and they fail.
    explicit BundledService(const std::filesystem::path& appDataFolder);
    BundledService(const BundledService&) = delete;
    BundledService& operator=(const BundledService&) = delete;

private:
    std::optional<std::string> PollAddress();

    std::optional<ChildProcess> mProcess;
};

}  // namespace harvelle
