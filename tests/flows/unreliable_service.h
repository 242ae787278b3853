#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace httplib {
class Server;
}

namespace harvelle {

class RenderService;

/// The real service's operations on a loopback port, with a line that a test can cut and a clock that it can move.
class UnreliableService {
public:
    enum class Line { Sound, CutBeforeHandling, CutAfterHandling };

    UnreliableService();
    ~UnreliableService();

    const std::string& Url() const { return mUrl; }
    /// What happens to every request from now on.
    void SetLine(Line line) { mLine = line; }
    /// How many requests to the cloud's operations have been answered or cut.
    int CloudRequests() const { return mCloudRequests; }
    void SkipSeconds(int seconds) { mSkipped += seconds; }
    /// From the newest mail.
    std::string MailedCode() const;

private:
    TempFolder mFolder;
    std::atomic<Line> mLine = Line::Sound;
    std::atomic<int> mCloudRequests = 0, mSkipped = 0;
    std::unique_ptr<RenderService> mService;
    std::unique_ptr<httplib::Server> mServer;
    std::string mUrl;
    std::jthread mThread;
};

}  // namespace harvelle
