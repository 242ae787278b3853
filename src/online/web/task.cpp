/*
 * Carries a request from sending to its callback: `Run` starts the transfer, `Finish` takes the
 * response out, and `Receive` delivers it.
 */
#include "online/web/task.h"

#include "platform/system/log.h"

namespace harvelle {

void VideoRenderApi::Task::Run(HttpClient& client) {
    Log::Debug("Running get url task: {}", mWebRequest.url);
    mTransfer.emplace(client.Send(mWebRequest));
}

void VideoRenderApi::Task::Finish() {
    // A caller may keep the task, which then must not keep a decoded answer alive.
    const HttpTransfer transfer = std::move(mTransfer).value();
    // Moving the value out leaves the optional engaged, so it has to be emptied explicitly.
    mTransfer.reset();
    Receive(transfer.Response());
}

void VideoRenderApi::Task::Receive(const HttpResponse& response) {
    // A task without an owner is still delivered; one whose owner has been destroyed is dropped.
    if (mCancelled || (mOwner && !*mOwner)) return;

    try {
        if (response.error) {
            OnError(CommunicationError, *response.error);
        } else {
            OnRequestFinished(response);
        }
    } catch (const std::exception& failure) {
        Log::Report("the answer of {} could not be handled: {}", mWebRequest.url, Loggable(failure.what()));
    }
}

void VideoRenderApi::Task::OnError(int code, const std::string& message) {
    Log::Debug("WebRequest Error: {}. {}", code, code == CommunicationError ? message : Loggable(message));
    if (mOnError) mOnError(code, message);
}

}  // namespace harvelle
