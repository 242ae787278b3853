/*
 * Runs each request on a thread of its own and delivers the outcome through a shared future. The
 * worker loads the bytes from the web or, for audio, from the content folder, then decodes them by
 * kind; exceptions on that path become the response's error text. The client itself keeps only a
 * signal per request, from which WaitUntilIdle learns when the workers have answered.
 */
#include "platform/net/http_client.h"

#include <algorithm>
#include <stdexcept>

#include "platform/net/fetch.h"
#include "platform/system/files.h"
#include "platform/system/url.h"

namespace harvelle {
namespace {

namespace fs = std::filesystem;

template <class Future>
bool IsReady(const Future& future) {
    // A wait of zero only asks and does not block.
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string ReadInside(const fs::path& folder, const std::string& address) {
    // Both paths are made canonical, so links and ".." are resolved before they are compared.
    const fs::path root = fs::canonical(folder);
    std::error_code missing;
    const fs::path file = fs::canonical(address, missing);
    // Compares whole path components, not characters: "/app/content2/a.mp3" does not count as
    // inside "/app/content".
    if (!missing && std::ranges::mismatch(root, file).in1 != root.end()) {
        throw std::runtime_error("The file is outside the app's content folder");
    }
    auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("Cannot read " + fs::path(address).filename().string());
    return std::move(*bytes);
}

std::string Load(const HttpRequest& request, const fs::path& localFolder, const std::stop_token& stop) {
    if (IsWebUrl(request.url)) return Fetch(request, stop);
    if (request.content == HttpRequest::Content::Audio) return ReadInside(localFolder, request.url);
    throw std::runtime_error("Only http and https addresses are fetched");
}

HttpResponse Decode(HttpRequest::Content content, std::string body, const std::stop_token& stop) {
    switch (content) {
        case HttpRequest::Content::Image:
            if (auto image = DecodeImage(body)) return {.image = std::move(*image)};
            return {.error = "The picture is damaged"};
        case HttpRequest::Content::Audio:
            if (auto audio = DecodeMp3(body, stop)) return {.audio = std::move(audio)};
            return {.error = "The music file is damaged"};
        case HttpRequest::Content::Text:
            break;
    }
    return {.text = std::move(body)};
}

HttpResponse Answer(const HttpRequest& request, const fs::path& localFolder, const std::stop_token& stop) {
    try {
        // Decoding happens here on the worker too, so the thread that asked does not pay for it.
        return Decode(request.content, Load(request, localFolder, stop), stop);
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

}  // namespace

bool HttpTransfer::IsDone() const {
    return IsReady(mResponse);
}

HttpClient::HttpClient() : HttpClient(ContentFolder()) {}

HttpClient::HttpClient(fs::path localFolder) : mLocalFolder(std::move(localFolder)) {}

HttpTransfer HttpClient::Send(HttpRequest request) {
    // The client waits on a signal of its own, since a share in the response would keep a decoded clip alive.
    std::promise<void> finished;
    // Drops the signals of finished requests, or the list would grow with each one sent.
    std::erase_if(mUnfinished, IsReady<std::future<void>>);
    mUnfinished.push_back(finished.get_future());

    std::promise<HttpResponse> response;
    auto futureResponse = response.get_future().share();
    std::jthread worker([request = std::move(request), folder = mLocalFolder, response = std::move(response),
                         finished = std::move(finished)](const std::stop_token& stop) mutable {
        // The response is set before the signal, so whoever sees the signal finds the response
        // ready.
        response.set_value(Answer(request, folder, stop));
        finished.set_value();
    });
    // The thread goes with the transfer. When a jthread is destroyed it requests a stop and joins,
    // which is how an abandoned request ends early.
    return {std::move(futureResponse), std::move(worker)};
}

bool HttpClient::WaitUntilIdle(std::chrono::milliseconds timeout) {
    // One deadline serves all the waits: with 100 ms and three slow requests the call takes about
    // 100 ms, not 300.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // True at once when nothing is pending; the first request that misses the deadline ends the
    // search.
    return std::ranges::all_of(
        mUnfinished, [&](const auto& finished) { return finished.wait_until(deadline) == std::future_status::ready; });
}

}  // namespace harvelle
