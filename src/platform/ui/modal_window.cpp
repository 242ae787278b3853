/*
 * Fades a dialog in and grows its content from one presence value, which Open sends to 1 over time
 * and Close drops to 0. Update advances the value, and Show applies it to the opacity and the
 * scale.
 */
#include "platform/ui/modal_window.h"

#include <cmath>

#include "platform/system/services.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"

namespace harvelle {

ModalWindow::ModalWindow(Node& node) : Behaviour(node, Phase::Animation) {
    Show();
}

void ModalWindow::Open() {
    constexpr float SECONDS = 0.22f;
    mOpen = true;
    mPresence.To(1, SECONDS);
    // A field behind the dialog gives up the keyboard.
    auto& input = Services::Get<Input>();
    // Focus that is already inside the dialog is kept.
    if (input.Focus() && !input.Focus()->IsUnder(GetNode())) input.SetFocus(nullptr);
}

void ModalWindow::Close() {
    mOpen = false;
    mPresence.To(0, 0);
    Show();
}

void ModalWindow::OnCreate() {
    // A dialog may lack either button; its event is then not raised from here.
    for (const auto& [name, event] : {std::pair{"Next", &Confirmed}, {"Cancel", &Cancelled}}) {
        const Node* object = GetNode().Find(std::string("Content/Content/ConfirmButtons/") + name);
        if (auto* button = object ? object->Get<Button>() : nullptr)
            button->Clicked.Add(*this, [raised = event] { (*raised)(); });
    }
}

void ModalWindow::Update() {
    if (mPresence.Advance(DeltaTime())) Show();
}

void ModalWindow::Show() {
    constexpr float FIRST_SIZE = 0.92f;
    GetNode().SetOpacity(mPresence.Value());
    // Halfway through the fade the content stands at 0.96 of its size.
    if (Node* content = GetNode().Find("Content"))
        content->SetScale(Vec2(std::lerp(FIRST_SIZE, 1.f, mPresence.Value())));
}

}  // namespace harvelle
