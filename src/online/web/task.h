#pragma once

#include <optional>
#include <string>

#include "online/web/video_render_api.h"
#include "platform/net/http_client.h"

namespace harvelle {

/// One queued request. Its answer ends in the completion callback of its type, or in the error callback.
class VideoRenderApi::Task {
public:
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    /// Neither callback will run. The request is still sent, and the service may still carry it out.
    void Cancel() { mCancelled = true; }
    /// Ends the task with that answer. The queue calls it when the transfer is done.
    void Receive(const HttpResponse& response);

protected:
    /// `startTime` is an engine time. `onError` may be empty.
    Task(HttpRequest request, double startTime, ErrorAction onError)
        : mWebRequest(std::move(request)), mOnError(std::move(onError)), mStartTaskTime(startTime) {}

    const HttpRequest& Request() const { return mWebRequest; }

    /// The transfer has succeeded, and the task is not cancelled.
    virtual void OnRequestFinished(const HttpResponse& response) = 0;
    void OnError(int code, const std::string& message);
    /// What the log may show of a text that can quote the answer.
    virtual std::string Loggable(std::string text) const { return text; }

private:
    friend class VideoRenderApi;

    void Run(HttpClient& client);
    bool IsDone() const { return mTransfer && mTransfer->IsDone(); }
    void Finish();

    HttpRequest mWebRequest;
    ErrorAction mOnError;
    double mStartTaskTime;
    bool mCancelled = false;
    std::optional<LifeWatch> mOwner;
    std::optional<HttpTransfer> mTransfer;
};

}  // namespace harvelle
