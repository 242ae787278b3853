/*
 * Lays out the about dialog in a template and connects its buttons when the window is constructed.
 * The constructor finds the widgets by the names that the template gave them, so a renamed button
 * has to change in both places.
 */
#include "foundation/ui/about_window.h"

#include "foundation/link.h"
#include "foundation/ui/widgets.h"
#include "platform/system/app_info.h"

namespace harvelle {

using namespace theme;
using namespace ui;

Template AboutUsWindowTemplate() {
    return {"AboutUsWindow", [](Node& root) {
                const Element content = MakeDialog(root, QUESTION_WIDTH).Column(BUTTON_GAP, DIALOG_PADDING);
                AddWordMark(content, 104).Height(140);
                AddParagraph(content, "Version", "").Height(56);
                AddButton(content, "TOSButton", "Terms of Service", Tone::Tool, "Document");
                AddButton(content, "PrivacyButton", "Privacy Policy", Tone::Tool, "Shield");
                AddButton(content, "RateButton", "Rate Harvelle", Tone::Edit, "Star");
                AddButton(content, "ContactButton", "Contact us", Tone::Watch, "Mail");
                AddButton(content.Add("ConfirmButtons").Row(0, {0, 16, 0, 0}), "Close", "Close", Tone::Quiet).Grow();
                AddCloseButton(content);
            }};
}

AboutWindow::AboutWindow(DialogHost& host) : BaseWindow(AboutUsWindowTemplate(), host.DialogParent()) {
    Element(Content())["Version"].Text("v" + std::string(AppInfo::Version()));
    // Cancelling and confirming both just close the dialog here, since the class overrides neither
    // closing hook.
    CancelOn("CloseWindow");
    ConfirmOn("ConfirmButtons/Close");

    // The address is put together while the dialog is being built, and the handler keeps its own
    // copy, so a click doesn't go back to the host.
    const auto opens = [&host](std::string_view page) {
        return [address = host.SiteAddress().append(page)] { Link::OpenURL(address); };
    };
    OnClick("TOSButton", opens(TERMS_PAGE));
    OnClick("PrivacyButton", opens(PRIVACY_PAGE));
    OnClick("ContactButton", opens(CONTACT_PAGE));
    OnClick("RateButton", Link::OpenStorePage);
}

}  // namespace harvelle
