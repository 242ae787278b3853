#pragma once

#include "online/cloud/cloud_sync.h"
#include "online/online_host.h"

namespace harvelle {

/// "PanelSettings", which fills its parent.
Template SettingsPanelTemplate(bool landscape);

/// The Settings tab: signing in and out, the cloud copy, deleting the account, and the way to the about dialog.
class SettingsPanel : public Tracked {
public:
    SettingsPanel(Node& panel, OnlineHost& host);

    void SetActive(bool active);
    /// Once a frame while it is the open tab: shows a sign-in or a deletion that has finished meanwhile.
    void Update() { Refresh(); }

private:
    void Refresh();
    void OnSignOutClick();
    void AskToDelete(std::string caption, std::function<void()> onConfirmed);
    void DeleteAccount();
    void OnDeleteAccountSuccess();

    Node& mNode;
    OnlineHost& mHost;
    CloudSync mCloud;
    ProgressDialog mDeletion;
};

}  // namespace harvelle
