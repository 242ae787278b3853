#pragma once

#include <vector>

#include "platform/scene/wrapper.h"

namespace harvelle {

class ModalWindow;

/// Base of the modal dialogs, whose templates come from `ui::MakeDialog`. Make one with `Spawn`: it opens at the end
/// of that frame, and closes once, inside the call that confirms or cancels it.
class BaseWindow : public Wrapper {
public:
    /// Switches objects off after a number of frames.
    class WindowHelper final : public Behaviour {
    public:
        using Behaviour::Behaviour;

        /// Objects that already wait go off together with these.
        void DeactivateAfter(int frames, const std::vector<Ref<Node>>& objects);

    private:
        void Update() override;

        int mDeactivateTime = 0;
        std::vector<Ref<Node>> mDeactivateObjects;
    };

    /// The number of dialogs that have been made and have not closed.
    static int WindowLevel();

    void OnConfirm() { WaitFinish(true); }
    void OnCancel() { WaitFinish(false); }

protected:
    BaseWindow(const Template& dialog, Node& parent, bool canCancel = true);

    /// An override calls this first, and then delivers the result of a cancelled dialog.
    virtual void CloseWindow(bool confirm);
    /// Delivers the confirmed result, while the widgets still exist.
    virtual void OnClosedWithConfirm() {}

    /// "Content/Content", which holds the widgets.
    Node& Content() const;
    /// Runs `action` on a click of the button at `path` under `Content`.
    void OnClick(std::string_view path, std::function<void()> action);
    void CancelOn(std::string_view path);
    void ConfirmOn(std::string_view path);
    /// Lets the buttons of `ui::AddConfirmButtons` confirm and cancel.
    void BindModalEvents();
    /// Whether a click on the background cancels.
    void SetCanCancel(bool canCancel) { mCanCancel = canCancel; }
    WindowHelper& Helper() const { return mHelper; }

private:
    void WaitFinish(bool confirm);

    ModalWindow& mModalWindow;
    WindowHelper& mHelper;
    bool mCanCancel;
    bool mClosing = false;
};

}  // namespace harvelle
