#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http_request.h"

namespace httplib {
class Server;
}

namespace harvelle {

/// A real HTTP server on a free loopback port, which gives set answers and remembers what it was asked.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string location;  ///< of a redirect
    };

    struct Request {
        std::string method;
        std::string path;  ///< without the leading slash
        Form form;         ///< decoded, in the order sent
    };

    enum class Security { Plain, SelfSignedTls };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    /// Its address, ending in a slash, and then `path`.
    std::string Url(const std::string& path = {}) const { return mBaseUrl + path; }

    /// From now on `path`, given without the leading slash, is answered so. Other paths get 404.
    void Answer(const std::string& path, Reply reply);
    /// While held, requests are noted but their answers wait.
    void Hold(bool held);

    std::vector<Request> Requests() const;
    /// Blocks until that many have arrived in all; false when they have not after a generous while.
    bool WaitForRequests(size_t count) const;

private:
    Reply Serve(Request request);

    std::unique_ptr<httplib::Server> mServer;
    std::string mBaseUrl;
    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::map<std::string, Reply> mReplies;
    std::vector<Request> mRequests;
    bool mHeld = false;
    std::jthread mThread;
};

}  // namespace harvelle
