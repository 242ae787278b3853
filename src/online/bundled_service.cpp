/*
 * Launches the render service as a child process and learns its address from the output it prints.
 * The constructor registers PollAddress with the VideoRenderApi, and each poll looks at the output
 * without blocking.
 */
#include "online/bundled_service.h"

#include "online/web/video_render_api.h"
#include "platform/system/files.h"
#include "platform/system/log.h"

namespace harvelle {

BundledService::BundledService(const std::filesystem::path& appDataFolder) {
    try {
        mProcess.emplace(std::vector<std::string>{ProgramFolder() / "harvelle-service", "--data",
                                                  absolute(appDataFolder / "service")},
                         ChildPipes{.output = true});
    } catch (const std::system_error& error) {
        Log::Report("exports and the cloud are not available: {}", error.what());
        // Returning before the poll is registered matters, as PollAddress dereferences mProcess,
        // which is empty here.
        return;
    }
    // The client outlives this object, but runs no frame after it.
    VideoRenderApi::GetInstance().AwaitBaseUrl([this] { return PollAddress(); });
}

std::optional<std::string> BundledService::PollAddress() {
    constexpr ChildProcess::Timeout AT_ONCE(0);
    const auto line = mProcess->ReadLine(AT_ONCE);
    if (line && line->starts_with(WebProtocol::LISTENING)) return line->substr(WebProtocol::LISTENING.size());
    // No value means that the address is not known yet; the empty text below means that the
    // process has ended without giving one.
    if (!mProcess->WaitFor(AT_ONCE)) return std::nullopt;
    Log::Report("exports and the cloud are not available: the render service did not start");
    return "";
}

}  // namespace harvelle
