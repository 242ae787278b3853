#include "foundation/ui/connecting_window.h"

#include <utility>

#include "foundation/ui/widgets.h"
#include "platform/text/rich_text.h"

namespace harvelle {

using namespace theme;
using namespace ui;

Template ConnectingWindowTemplate() {
    return {"ConnectingWindow", [](Node& root) {
                const Element content = MakeDialog(root, QUESTION_WIDTH);
                AddDialogMessage(content, "Text");
                AddSpinner(content.Add("WorkingWindow").Row(0, {0, 12}), "Spinner", 120, CORAL);
                AddParagraph(content, "InfoText", "", ROW).Hidden();
                const Element buttons = content.Add("ConfirmButtons").Row(0, {0, 8, 0, 0});
                AddButton(buttons, "Cancel", "Cancel", Tone::Quiet).Grow();
                AddButton(buttons, "Close", "Close", Tone::Primary).Grow().Hidden();
                AddCloseButton(content);
            }};
}

ConnectingWindow::ConnectingWindow(std::string message, DialogHost& host, std::function<void()> cancelCallback)
    : BaseWindow(ConnectingWindowTemplate(), host.DialogParent()), mCancelCallback(std::move(cancelCallback)) {
    ChangeCaption(std::move(message));
    for (const char* button : {"ConfirmButtons/Cancel", "ConfirmButtons/Close", "CloseWindow"}) CancelOn(button);
}

void ConnectingWindow::ChangeCaption(std::string newText) {
    Element(Content())["Text"].Text(std::move(newText));
}

void ConnectingWindow::SetMessage(std::string message) {
    const Element content = Content();
    content["ConfirmButtons/Cancel"].Hidden();
    content["ConfirmButtons/Close"].Shown(true);
    content["InfoText"].Text(std::move(message)).Shown(true);
    StopSpinner();
}

void ConnectingWindow::SetErrorMessage(std::string_view message) {
    SetMessage("<color=#ee0000>" + EscapeRichText(message) + "</color>");
}

void ConnectingWindow::SetSuccessMessage(std::string_view message) {
    SetMessage("<color=#008800>" + EscapeRichText(message) + "</color>");
}

void ConnectingWindow::StartSpinner() {
    Content().Require("WorkingWindow").SetActive(true);
}

void ConnectingWindow::StopSpinner() {
    Content().Require("WorkingWindow").SetActive(false);
}

void ConnectingWindow::Finish() {
    mCancelCallback = nullptr;
    OnCancel();
}

void ConnectingWindow::CloseWindow(bool confirm) {
    BaseWindow::CloseWindow(confirm);
    if (const auto callback = std::exchange(mCancelCallback, nullptr); callback && !confirm) callback();
}

}  // namespace harvelle
