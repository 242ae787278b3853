#pragma once

#include "foundation/ui/connecting_window.h"
#include "online/web/video_render_api.h"

namespace harvelle {

/// The dialog of an operation that takes one request after another. Dismissing it cancels the current request.
class ProgressDialog : public Tracked {
public:
    explicit ProgressDialog(DialogHost& host) : mHost(host) {}

    /// Opens the dialog, or changes the message of the one that is open.
    void Show(std::string message);
    /// Queues a request whose callbacks run only while the user is still waiting for it.
    void Await(VideoRenderApi::TaskPtr task);

    // Each of these ends the operation. A result line stays until the user closes it.
    void Succeed(std::string_view message);
    void Fail(const std::string& message);
    void Close();

private:
    /// The dialog, which is the user's to close from now on; null when it has gone.
    ConnectingWindow* Release();

    DialogHost& mHost;
    Ref<ConnectingWindow> mWindow;
};

}  // namespace harvelle
