/*
 * Drives the Settings tab, whose nodes it finds by path under "Container". Clicks open dialogs or
 * start cloud and account work, and Refresh sets the nodes from the stored UserData. As Refresh
 * runs every frame while the tab is open, work that ends later only has to change the records.
 * Deleting takes two confirmations, then the service's consent, and only then are the local
 * records erased.
 */
#include "online/account/settings_panel.h"

#include "foundation/records/user_data.h"
#include "foundation/ui/about_window.h"
#include "foundation/ui/confirm_window.h"
#include "foundation/ui/widgets.h"
#include "online/account/login_window.h"
#include "online/analytics/events.h"
#include "online/web/web_tasks.h"
#include "platform/system/app_info.h"

namespace harvelle {
namespace {

using Action = Analytics::ActionPerformedEvent::Type;

void Report(Action action) {
    Analytics::GetInstance().AddEvent(Analytics::ActionPerformedEvent(action));
}

}  // namespace

// `panel` and `host` are kept as references and must outlive this object.
SettingsPanel::SettingsPanel(Node& panel, OnlineHost& host) : mNode(panel), mHost(host), mCloud(host), mDeletion(host) {
    const ui::Element container = panel.Require("Container");
    container["VersionText"].Text("v" + std::string(AppInfo::Version()));
    // It captures the constructor's locals by reference, so it must not be kept for later; the
    // actions given to it capture `this` instead.
    const auto onClick = [&](std::string_view path, std::function<void()> action) {
        container[path].Get<Button>().Clicked.Add(*this, std::move(action));
    };
    onClick("SigninButton", [this] { Spawn<LoginWindow>(mHost); });
    onClick("SignoutButton", [this] { OnSignOutClick(); });
    onClick("AboutButton", [this] { Spawn<AboutWindow>(mHost); });
    onClick("CloudSaveContainer/CloudSave", [this] {
        Report(Action::CloudSave);
        mCloud.Save();
    });
    onClick("CloudLoadContainer/CloudLoad", [this] {
        Report(Action::CloudLoad);
        mCloud.Load();
    });
    // The second question. It is passed as the action of the first, so DeleteAccount runs only
    // after DELETE has been chosen twice.
    const auto askAgain = [this] {
        AskToDelete(
            "All your avatars and videos, and every video that you have exported, will be gone for good. Are you "
            "really sure?",
            [this] { DeleteAccount(); });
    };
    onClick("DeleteAccountButton", [this, askAgain] {
        AskToDelete(
            "This will permanently delete ALL YOUR DATA from our server and your device. This action can not be "
            "undone. Are you sure?",
            askAgain);
    });
}

void SettingsPanel::SetActive(bool active) {
    // Comes before the panel is shown, so that it does not appear with an outdated state.
    if (active) Refresh();
    mNode.SetActive(active);
}

void SettingsPanel::Refresh() {
    // This flag alone decides what is shown; the login dialog sets it together with the session.
    const bool signedIn = UserData::GetInstance().mUseCloud;
    const ui::Element container = mNode.Require("Container");
    for (const char* path : {"SignoutButton", "Account/SignedIn"}) container[path].Shown(signedIn);
    for (const char* path : {"SigninButton", "Account/Line", "CloudSaveContainer/TextNotAvailable",
                             "CloudLoadContainer/TextNotAvailable"}) {
        container[path].Shown(!signedIn);
    }
    for (const char* path : {"CloudSaveContainer/CloudSave", "CloudLoadContainer/CloudLoad"}) {
        container[path].Get<Button>().SetInteractable(signedIn);
    }
}

// Works on the local records only and asks nothing of the service. The list of rendered videos
// goes with the session.
void SettingsPanel::OnSignOutClick() {
    Report(Action::logout);
    UserData& user = UserData::GetInstance();
    user.mSessionId.clear();
    user.mUseCloud = false;
    user.mLoginType = UserData::LoginType::None;
    user.mRenderVideos.clear();
    user.Save();
    Refresh();
}

void SettingsPanel::AskToDelete(std::string caption, std::function<void()> onConfirmed) {
    // The answer is a position in `choices`: 0 for DELETE, 1 for Cancel. Both lists must keep the
    // same order.
    enum Answer { Delete, Cancel };
    const std::vector<ConfirmWindow::Choice> choices{{"DELETE", true}, "Cancel"};
    Spawn<ConfirmWindow>(std::move(caption), choices, Cancel, mHost,
                         [onConfirmed = std::move(onConfirmed)](int answer) {
                             if (answer == Delete) onConfirmed();
                         });
}

void SettingsPanel::DeleteAccount() {
    mDeletion.Show("Deleting from server...");
    const std::string& session = UserData::GetInstance().mSessionId;
    // Without a session the service is not asked, and the local data is erased straight away.
    if (session.empty()) return OnDeleteAccountSuccess();
    mDeletion.Await(VideoRenderApi::AuthDeleteAccountTask::Create(
        session, 0, [this] { OnDeleteAccountSuccess(); },
        [this](int, const std::string& message) { mDeletion.Fail(message); }));
}

void SettingsPanel::OnDeleteAccountSuccess() {
    mDeletion.Succeed("All your data deleted.");
    UserData::EraseAll();
    // Must follow EraseAll, so that the host refreshes from the emptied records.
    mHost.RefreshVideos();
}

}  // namespace harvelle
