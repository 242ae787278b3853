/*
 * Keeps one window open over a chain of requests: `Show` opens or relabels it, `Await` points its
 * cancel action at the current request, and each ending lets go of it.
 */
#include "online/progress_dialog.h"

#include <utility>

#include "online/web/task.h"

namespace harvelle {

void ProgressDialog::Show(std::string message) {
    if (mWindow) return mWindow->ChangeCaption(std::move(message));
    mWindow = Spawn<ConnectingWindow>(std::move(message), mHost);
}

void ProgressDialog::Await(VideoRenderApi::TaskPtr task) {
    if (mWindow) {
        // Held weakly, so the window does not prolong the life of a finished request.
        mWindow->SetCancelCallback([waiting = std::weak_ptr(task)] {
            if (const auto pending = waiting.lock()) pending->Cancel();
        });
    }
    VideoRenderApi::GetInstance().AddTask(*this, std::move(task));
}

void ProgressDialog::Succeed(std::string_view message) {
    if (ConnectingWindow* window = Release()) window->SetSuccessMessage(message);
}

void ProgressDialog::Fail(const std::string& message) {
    if (ConnectingWindow* window = Release()) window->SetErrorMessage("Failed. " + message);
}

void ProgressDialog::Close() {
    if (ConnectingWindow* window = Release()) window->Finish();
}

ConnectingWindow* ProgressDialog::Release() {
    // Closing a window that shows a result must not cancel anything.
    if (mWindow) mWindow->SetCancelCallback(nullptr);
    return std::exchange(mWindow, nullptr).Get();
}

}  // namespace harvelle
