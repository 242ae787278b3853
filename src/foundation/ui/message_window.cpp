/*
 * Builds a dialog with an info icon, a paragraph and two buttons that close it, then fills in the
 * paragraph and ties both buttons to cancelling.
 */
#include "foundation/ui/message_window.h"

#include "foundation/ui/widgets.h"

namespace harvelle {

using namespace ui;

Template MessageWindowTemplate() {
    return {"MessageWindow", [](Node& root) {
                const Element content = MakeDialog(root, theme::QUESTION_WIDTH);
                AddIconDisc(content.Add("Sign").Row(), "Disc", "Info");
                AddParagraph(content, "Text", "", theme::MESSAGE);
                AddButton(content.Add("ConfirmButtons").Row(0, {0, 8, 0, 0}), "Close", "Close", Tone::Primary).Grow();
                AddCloseButton(content);
            }};
}

MessageWindow::MessageWindow(std::string message, DialogHost& host)
    : BaseWindow(MessageWindowTemplate(), host.DialogParent()) {
    // The paragraph reads markup, so a message from outside must arrive escaped.
    Element(Content())["Text"].Text(std::move(message));
    CancelOn("ConfirmButtons/Close");
    CancelOn("CloseWindow");
}

}  // namespace harvelle
