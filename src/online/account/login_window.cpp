/*
 * Asks for an email address and passes it on to the code dialog. The button and the input's own
 * submit share one handler, which opens LoginCodeWindow with this window as its login window, so
 * that a successful sign-in can confirm both.
 */
#include "online/account/login_window.h"

#include "foundation/ui/widgets.h"
#include "online/account/login_code_window.h"
#include "platform/ui/text_input.h"

namespace harvelle {

using namespace theme;
using namespace ui;

Template LoginWindowTemplate() {
    return {"LoginWindow", [](Node& root) {
                // SMTP allows no longer address than 254 characters.
                constexpr int LONGEST_ADDRESS = 254;
                const Element content = MakeDialog(root);
                AddIconDisc(content.Add("Sign").Row(), "Disc", "Mail", 128, LILAC, IRIS);
                AddDialogTitle(content, "Sign in");
                AddParagraph(content, "Explanation",
                             "We will email you a one-time code.\nThere is no password to remember.");
                AddInput(content, "Email", "Your email address", LONGEST_ADDRESS);
                AddButton(content, "ButtonEmail", "Send me a code", Tone::Primary).Height(LARGE_BUTTON_HEIGHT);
                AddCloseButton(content);
            }};
}

LoginWindow::LoginWindow(DialogHost& host) : BaseWindow(LoginWindowTemplate(), host.DialogParent()) {
    auto& email = Content().Require<TextInput>("Email");
    // The text is read at each press, so a corrected address is used the next time. The address is
    // not checked here. `host` is held by reference and must outlive this window.
    const auto askForCode = [this, &email, &host] { Spawn<LoginCodeWindow>(email.Text(), *this, host); };
    OnClick("ButtonEmail", askForCode);
    email.Submitted.Add(*this, askForCode);
    CancelOn("CloseWindow");
}

}  // namespace harvelle
