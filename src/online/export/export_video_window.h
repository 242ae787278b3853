#pragma once

#include "foundation/ui/base_window.h"
#include "foundation/ui/dialog_host.h"
#include "platform/render/bitmap.h"

namespace harvelle {

class Texture;
struct VideoData;

/// "ExportVideoVerWindow", or in landscape "ExportVideoHorWindow".
Template ExportVideoWindowTemplate(bool landscape);

/// Shows a video's thumbnail and sends the video to the render service, for the session in the user record. Turning
/// the screen closes it. The callback runs only when the upload succeeds while it is still open.
class ExportVideoWindow final : public BaseWindow {
public:
    /// What `frame` shows now becomes the thumbnail.
    ExportVideoWindow(DialogHost& host, const VideoData& video, std::string playList, Texture& frame,
                      std::function<void()> exportCallback);

private:
    void OnExportClick();
    void OnClosedWithConfirm() override;

    DialogHost& mHost;
    int mVideoId;
    std::string mVideoName;
    std::string mPlayList;
    Bitmap mThumbnail;
    std::function<void()> mExportCallback;
};

}  // namespace harvelle
