/*
 * Builds the export dialog and runs the upload behind its button. The constructor copies what the
 * request needs out of the video and the frame, so neither is used again later. A click sends the
 * request under a progress dialog, and its success confirms the window, which leads to the export
 * callback.
 */
#include "online/export/export_video_window.h"

#include "foundation/records/user_data.h"
#include "foundation/ui/widgets.h"
#include "online/progress_dialog.h"
#include "online/web/web_tasks.h"
#include "platform/render/graphics.h"
#include "platform/system/services.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

bool IsLandscape() {
    const Vec2i size = Services::Get<Screen>().size;
    return size.x > size.y;
}

}  // namespace

Template ExportVideoWindowTemplate(bool landscape) {
    // Both orientations have the same content and differ only in name. The constructor finds the
    // nodes by the names given here, so a change must be made in both places.
    return {landscape ? "ExportVideoHorWindow" : "ExportVideoVerWindow", [](Node& root) {
                const Element content = MakeDialog(root);
                AddDialogTitle(content, "Ready to share?");
                AddPlayer(content, "Screenshot");
                AddParagraph(content, "Explanation", "We will make your film, and a link that you can send.",
                             BODY.Sized(34));
                AddButton(content, "ButtonExport", "Export video", Tone::Primary, "Export").Height(LARGE_BUTTON_HEIGHT);
                AddCloseButton(content);
            }};
}

ExportVideoWindow::ExportVideoWindow(DialogHost& host, const VideoData& video, std::string playList, Texture& frame,
                                     std::function<void()> exportCallback)
    : BaseWindow(ExportVideoWindowTemplate(IsLandscape()), host.DialogParent()),
      mHost(host),
      mVideoId(video.mUniqueId),
      mVideoName(video.mName),
      mPlayList(std::move(playList)),
      mThumbnail(Services::Get<Graphics>().ReadBack(frame)),
      mExportCallback(std::move(exportCallback)) {
    // The picture is made from the bitmap rather than from the frame, so it shows what will be
    // uploaded even if the frame is drawn to again.
    Content().Require<TextureImage>("Screenshot").SetTexture(std::make_shared<Texture>(mThumbnail));
    OnClick("ButtonExport", [this] { OnExportClick(); });
    CancelOn("CloseWindow");
    Element(GetNode()).ByOrientation([this, opened = IsLandscape()](Element, bool landscape) {
        // The window keeps the orientation it was opened in. Turning it cancels, so the export
        // callback does not run.
        if (landscape != opened) OnCancel();
    });
}

void ExportVideoWindow::OnExportClick() {
    // The request's callbacks own the dialog, because the upload can outlast this window.
    const auto progress = std::make_shared<ProgressDialog>(mHost);
    // The progress dialog closes whether or not the window is still there; only the confirmation
    // needs the window, hence the test.
    const auto onSent = [progress, self = Ref(this)](const std::string&) {
        progress->Close();
        if (self) self->OnConfirm();
    };
    // A failure leaves the window open, so the user can click again, which makes a new progress
    // dialog.
    const auto onError = [progress](int, const std::string& message) { progress->Fail(message); };
    progress->Show("Connecting...");
    progress->Await(VideoRenderApi::AddVideoTask::Create(UserData::GetInstance().mSessionId, mVideoId, mVideoName, "",
                                                         mPlayList, mThumbnail, 0, onSent, onError));
}

void ExportVideoWindow::OnClosedWithConfirm() {
    // The callback may be empty, and calling an empty std::function throws.
    if (mExportCallback) mExportCallback();
}

}  // namespace harvelle
