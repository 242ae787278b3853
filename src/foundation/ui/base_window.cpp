/*
 * Takes a modal dialog from its creation to its deletion. The constructor enters it in a list
 * shared through the services, and confirming or cancelling leads through WaitFinish to the
 * virtual CloseWindow, which takes it off that list, runs the confirm hook and deletes it.
 */
#include "foundation/ui/base_window.h"

#include <utility>

#include "platform/scene/stage.h"
#include "platform/system/services.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_window.h"

namespace harvelle {
namespace {

/// One of the `Services`. A dialog that is destroyed with its parent, without closing, leaves it too.
struct OpenDialogs {
    std::vector<Ref<BaseWindow>> dialogs;
};

std::vector<Ref<BaseWindow>>& Dialogs() {
    auto& dialogs = Services::GetOrEmplace<OpenDialogs>().dialogs;
    std::erase_if(dialogs, [](const Ref<BaseWindow>& dialog) { return !dialog; });
    return dialogs;
}

}  // namespace

void BaseWindow::WindowHelper::DeactivateAfter(int frames, const std::vector<Ref<Node>>& objects) {
    // The latest call sets the countdown for all that wait: objects with one frame left wait five
    // more after a call with 5.
    mDeactivateTime = frames;
    mDeactivateObjects.insert(mDeactivateObjects.end(), objects.begin(), objects.end());
}

void BaseWindow::WindowHelper::Update() {
    if (mDeactivateTime <= 0 || --mDeactivateTime > 0) return;
    // The list is emptied first, so a call of DeactivateAfter during the loop can't disturb the
    // iteration.
    for (const Ref<Node>& object : std::exchange(mDeactivateObjects, {})) {
        if (object) object->SetActive(false);
    }
}

int BaseWindow::WindowLevel() {
    return static_cast<int>(Dialogs().size());
}

BaseWindow::BaseWindow(const Template& dialog, Node& parent, bool canCancel)
    : Wrapper(dialog, parent),
      mModalWindow(GetNode().Require<ModalWindow>()),
      mHelper(GetNode().Add<WindowHelper>()),
      mCanCancel(canCancel) {
    GetNode().Require<Button>("Background").Clicked.Add(*this, [this] {
        if (mCanCancel) OnCancel();
    });
    // Waiting for the end of the frame lets the constructors of derived classes fill in the
    // widgets first.
    GetNode().GetStage().AtEndOfFrame(*this, [this] { mModalWindow.Open(); });
    Dialogs().emplace_back(this);
}

void BaseWindow::WaitFinish(bool confirm) {
    // The flag is set before anything closes, so a second confirm or cancel, even one made from a
    // closing hook, returns here.
    if (!IsAlive() || std::exchange(mClosing, true)) return;
    mModalWindow.Close();
    CloseWindow(confirm);
}

void BaseWindow::CloseWindow(bool confirm) {
    std::erase_if(Dialogs(), [this](const Ref<BaseWindow>& dialog) { return dialog.Get() == this; });
    if (confirm) OnClosedWithConfirm();
    Delete();
}

Node& BaseWindow::Content() const {
    return GetNode().Require("Content/Content");
}

void BaseWindow::OnClick(std::string_view path, std::function<void()> action) {
    Content().Require<Button>(path).Clicked.Add(*this, std::move(action));
}

void BaseWindow::CancelOn(std::string_view path) {
    OnClick(path, [this] { OnCancel(); });
}

void BaseWindow::ConfirmOn(std::string_view path) {
    OnClick(path, [this] { OnConfirm(); });
}

void BaseWindow::BindModalEvents() {
    mModalWindow.Confirmed.Add(*this, [this] { OnConfirm(); });
    mModalWindow.Cancelled.Add(*this, [this] { OnCancel(); });
}

}  // namespace harvelle
