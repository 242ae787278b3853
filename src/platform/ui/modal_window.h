#pragma once

#include "platform/animation/glide.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace harvelle {

/// On the root of a dialog. Unseen until it is opened; then it fades in while its child "Content" grows.
class ModalWindow final : public Behaviour {
public:
    explicit ModalWindow(Node& node);

    void Open();
    /// It leaves at once.
    void Close();
    bool IsOpen() const { return mOpen; }

    /// The clicks of "Content/Content/ConfirmButtons/Next" and ".../Cancel", where the dialog has them.
    Event<> Confirmed, Cancelled;

private:
    void OnCreate() override;
    void Update() override;
    void Show();

    bool mOpen = false;
    Glide<float> mPresence;
};

}  // namespace harvelle
