#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "platform/net/http_request.h"

namespace harvelle {

/// A request on its way. It is fetched and decoded on a thread of its own, and abandoned when this object ends.
class HttpTransfer {
public:
    HttpTransfer(HttpTransfer&&) = default;

    /// Never blocks.
    bool IsDone() const;
    /// Blocks until it is done.
    const HttpResponse& Response() const { return mResponse.get(); }

private:
    friend class HttpClient;
    HttpTransfer(std::shared_future<HttpResponse> response, std::jthread worker)
        : mResponse(std::move(response)), mWorker(std::move(worker)) {}

    std::shared_future<HttpResponse> mResponse;
    std::jthread mWorker;
};

/// Sends requests without holding up a frame. One of the `Services`.
/// Remote addresses are http or https only, also after a redirect, and certificates are verified.
class HttpClient {
public:
    /// Reads local files from the app's content folder.
    HttpClient();
    /// Reads local files from `localFolder`, and from nowhere else.
    explicit HttpClient(std::filesystem::path localFolder);

    [[nodiscard]] HttpTransfer Send(HttpRequest request);

    /// Blocks until every transfer is done, for programs whose clock outruns the network. False when the time is up.
    bool WaitUntilIdle(std::chrono::milliseconds timeout);

private:
    std::filesystem::path mLocalFolder;
    std::vector<std::future<void>> mUnfinished;
};

}  // namespace harvelle
