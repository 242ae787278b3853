/*
 * Runs the code step of signing in by email, moving one dialog between three states: working, code
 * entry and failure. The constructor requests a code at once, so the dialog begins as working and
 * goes on to the entry when the code has been sent. Submitting returns it to working; a wrong or
 * empty code leads back to the entry, and other errors end in failure. On success the session is
 * saved before the dialogs are confirmed.
 */
#include "online/account/login_code_window.h"

#include <fmt/core.h>

#include "foundation/records/user_data.h"
#include "foundation/ui/widgets.h"
#include "online/analytics/events.h"
#include "online/web/web_tasks.h"
#include "platform/system/services.h"
#include "platform/text/rich_text.h"
#include "platform/ui/text_input.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

using Api = VideoRenderApi;

// The service's own message is shown only for a refusal, such as 1005; for -2 it is dropped for a
// fixed text. It is escaped because the label reads markup, and a "<" in it could otherwise be
// taken for a tag.
std::string ErrorLine(int code, const std::string& message) {
    const std::string text =
        Api::IsRefusal(code) ? "Error: " + EscapeRichText(message) : "Error communicating with server...";
    return "<color=#ee0000>" + text + "</color>";
}

void StoreSession(const std::string& sessionId, bool moved, int saveId) {
    UserData& user = UserData::GetInstance();
    user.mSessionId = sessionId;
    user.mUseCloud = true;
    user.mLoginType = UserData::LoginType::Normal;
    // Unless `moved` is set, the save id is reset to 0, whatever id came with the answer.
    user.mCloudSaveId = moved ? saveId : 0;
    user.Save();
}

}  // namespace

Template LoginCodeWindowTemplate() {
    return {"LoginCodeWindow", [](Node& root) {
                const Element content = MakeDialog(root);
                AddDialogTitle(content, "Check your email");
                AddLabel(content, "Email", "", ROW.In(IRIS), TextAlign::Centre);
                // The three states are about equally high, so that the card keeps covering the dialog under it.
                const Element working = content.Add("WorkingWindow").Height(330).Column(28, {}, CENTRE);
                AddSpinner(working.Add("Sign").Row(), "Spinner", 120, CORAL);
                AddParagraph(working, "InfoTextSending", "");
                // This disc and the Close button start hidden; ShowFailure brings them in.
                AddIconDisc(content.Add("Failure").Row(0, {0, 40, 0, 0}).Hidden(), "Disc", "Warning");
                AddParagraph(content, "InfoText", "");
                AddInput(content, "Code", "One-time code", 0, "Key");
                AddButton(content, "Resend", "Resend", Tone::Tool, "Refresh");
                const Element buttons = AddConfirmButtons(content, "");
                AddButton(buttons, "Submit", "Submit", Tone::Primary).Height(LARGE_BUTTON_HEIGHT).Grow(3);
                AddButton(buttons, "Close", "Close", Tone::Primary).Height(LARGE_BUTTON_HEIGHT).Grow().Hidden();
                AddCloseButton(content);
            }};
}

LoginCodeWindow::LoginCodeWindow(std::string email, BaseWindow& loginWindow, DialogHost& host)
    : BaseWindow(LoginCodeWindowTemplate(), host.DialogParent()),
      mLoginWindow(loginWindow),
      mUserEmail(std::move(email)) {
    Element(Content())["Email"].Text(mUserEmail);
    // Cancel and Close are never shown together, but both leave in the same way as the corner
    // button.
    for (const char* button : {"ConfirmButtons/Cancel", "ConfirmButtons/Close", "CloseWindow"}) CancelOn(button);
    OnClick("ConfirmButtons/Submit", [this] { OnSubmit(); });
    Content().Require<TextInput>("Code").Submitted.Add(*this, [this] { OnSubmit(); });
    OnClick("Resend", [this] { RequestCode("Re-sending a one-time code to your email..."); });
    // Counts the wait down on the button, frame by frame.
    GetNode().Add<EveryFrame>([this] { UpdateResend(); });
    RequestCode("Sending a one-time code to your email...");
}

void LoginCodeWindow::RequestCode(std::string progress) {
    ShowWorking(std::move(progress));
    // The wait starts when the service answers, not at the click, and is set before ShowCodeEntry,
    // which already puts the remaining seconds on the button.
    const auto onSent = [this] {
        mResendTime = Services::Get<Clock>().UtcNow() + RESEND_TIMER;
        ShowCodeEntry("Enter the code that we have sent you:");
    };
    // These callbacks hold a bare `this`, so they must not run once the window is gone; the window
    // is handed to AddTask along with the task.
    Api::GetInstance().AddTask(*this, Api::AuthRequestEmailCodeTask::Create(
                                          mUserEmail, 0, onSent, std::bind_front(&LoginCodeWindow::ShowFailure, this)));
}

void LoginCodeWindow::OnSubmit() {
    // The user may close either dialog while the request runs. The callbacks therefore hold Refs
    // and test them, and this task is added without the window, so that the session is stored even
    // when both dialogs are gone.
    const Ref<LoginCodeWindow> self = this;
    const auto onSignedIn = [self, loginWindow = mLoginWindow](const std::string& sessionId, bool moved, int saveId) {
        StoreSession(sessionId, moved, saveId);
        if (self) self->OnConfirm();
        if (loginWindow) loginWindow->OnConfirm();
        Analytics::GetInstance().AddEvent(Analytics::LoginEvent(Analytics::LoginEvent::Method::Email));
    };
    const auto onError = [self](int code, const std::string& message) {
        if (self) self->OnLoginError(code, message);
    };
    // The session id held so far goes along with the address and the code.
    Api::GetInstance().AddTask(
        Api::AuthLoginByEmailConfirmCodeTask::Create(mUserEmail, Content().Require<TextInput>("Code").Text(),
                                                     UserData::GetInstance().mSessionId, 0, onSignedIn, onError));
    ShowWorking("Logging in...");
}

void LoginCodeWindow::OnLoginError(int code, const std::string& message) {
    // Only these two codes let the user try again in the same dialog. The rest, among them too
    // many wrong attempts, are final here.
    if (code != Api::AuthWrongTempPass && code != Api::AuthEmptyTempPass) return ShowFailure(code, message);
    // The service leaves the full stop of these two messages to this line.
    ShowCodeEntry(ErrorLine(code, message) + ".\nPlease enter correct code:");
}

void LoginCodeWindow::UpdateResend() {
    // The cast cuts off fractions: with 12.7 seconds left the button says "Resend (12)", and with
    // 0.7 left the count is 0 and it can already be pressed.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(mResendTime - Services::Get<Clock>().UtcNow()).count();
    auto& resend = Content().Require<Button>("Resend");
    resend.SetText(seconds > 0 ? fmt::format("Resend ({})", seconds) : "Resend");
    resend.SetInteractable(seconds <= 0);
}

void LoginCodeWindow::ShowWorking(std::string text) {
    const Element content = Content();
    content["WorkingWindow"].Shown(true)["InfoTextSending"].Text(std::move(text));
    // The code field is hidden, not cleared.
    for (const char* path : {"InfoText", "Code", "Resend"}) content[path].Hidden();
    content["ConfirmButtons/Submit"].Get<Button>().SetInteractable(false);
}

void LoginCodeWindow::ShowCodeEntry(std::string info) {
    const Element content = Content();
    content["WorkingWindow"].Hidden();
    content["InfoText"].Text(std::move(info));
    for (const char* path : {"InfoText", "Code", "Resend"}) content[path].Shown(true);
    content["ConfirmButtons/Submit"].Get<Button>().SetInteractable(true);
    UpdateResend();
}

// Code and Resend need no hiding here, since both requests call ShowWorking, which has hidden them
// already. Nothing leads back from this state: Close takes the place of Cancel and Submit.
void LoginCodeWindow::ShowFailure(int code, const std::string& message) {
    const Element content = Content();
    for (const char* path : {"WorkingWindow", "ConfirmButtons/Cancel", "ConfirmButtons/Submit"}) content[path].Hidden();
    content["Title"].Text("Could not sign in");
    content["InfoText"].Text(ErrorLine(code, message)).Height(134);
    for (const char* path : {"Failure", "InfoText", "ConfirmButtons/Close"}) content[path].Shown(true);
}

}  // namespace harvelle
