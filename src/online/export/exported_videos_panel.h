#pragma once

#include <chrono>
#include <vector>

#include "foundation/ui/dialog_host.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace harvelle {

class ExportedVideoEntry;

/// "PanelExportedVideos", which fills its parent.
Template ExportedVideosPanelTemplate(bool landscape);

/// The Exported Videos tab. It follows the user's exports on the render service, the newest first; without a session
/// it offers to sign in.
class ExportedVideosPanel : public Tracked {
public:
    static constexpr std::chrono::seconds AUTO_CHECK_TIME_INTERVAL{15};

    ExportedVideosPanel(Node& panel, DialogHost& host, bool landscape);

    /// Showing it lists what the user record holds, and lets the next `Update` ask the service.
    void SetActive(bool active);
    /// Once a frame while it is the open tab.
    void Update();

private:
    void RequestStates();
    void Refresh();

    Node& mNode;
    Node& mList;
    bool mLandscape;
    std::vector<ExportedVideoEntry*> mEntries;  // oldest first; owned by their objects, which only this class deletes
    Clock::UtcTime mNextAPICallTime;
};

}  // namespace harvelle
