#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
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
    void SetLine(Line line);
    /// What happens from now on to the requests at `path`, such as "/cloud/save.php", until the next `SetLine`.
    void SetLine(Line line, const std::string& path);
    /// How many requests to the cloud's operations have been answered or cut.
    int CloudRequests() const { return mCloudRequests; }
    void SkipSeconds(int seconds) { mSkipped += seconds; }
    /// From the newest mail.
    std::string MailedCode() const;

private:
    TempFolder mFolder;
    Line LineTo(const std::string& path);

    std::mutex mLineMutex;
    Line mLine = Line::Sound;
    std::map<std::string, Line> mLineTo;
    std::atomic<int> mCloudRequests = 0, mSkipped = 0;
    std::unique_ptr<RenderService> mService;
    std::unique_ptr<httplib::Server> mServer;
    std::string mUrl;
    std::jthread mThread;
};

}  // namespace harvelle
