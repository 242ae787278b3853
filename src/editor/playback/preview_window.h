#pragma once

#include "editor/playback/playback_tab.h"
#include "platform/scene/node.h"
#include "scenes/play_list.h"

namespace harvelle {

Template PreviewWindowTemplate();

/// The preview tab: plays the whole video, and leads to its export. While the export's dialogs are open it holds the
/// frame that becomes the thumbnail; after them it starts again from the beginning.
class PreviewWindow final : public PlaybackTab {
public:
    PreviewWindow(Node& panel, VideoEditor& editor);

    void SetActive(bool show);
    void Update() override;

private:
    void OnStarted() override { GenerateSequence(); }
    void OnStopped() override;
    void GenerateSequence();

    void OnRenderButton();
    void TrackExport();
    void RequestSession();
    void OnTempLoginSuccess(const std::string& sessionId);
    void OnSessionRequestError(const std::string& message);
    void OnExportCancel();
    /// Whether the export waits only for its window.
    bool IsReadyToExport() const;
    void OpenExportWindow();

    std::optional<ScenesSequence> mScenesSequence;
    Ref<ConnectingWindow> mConnectingWindow;
    VideoRenderApi::TaskPtr mGetSessionTask;
    bool mExportVideoTracked = false;
};

}  // namespace harvelle
