/*
 * Builds the welcome dialog that presents the terms. The template writes two links as markup into
 * the caption, LinkOpener turns a click on one into an opened page, and the window ties the accept
 * button to confirming. Closing runs the base class first, then the caller's callback.
 */
#include "foundation/ui/terms_window.h"

#include <fmt/format.h>

#include "foundation/link.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/label.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

std::string TermsText(const std::string& site) {
    // Site and page are joined as they are, so a slash between them must come from one of the two.
    const auto link = [&site](std::string_view page, std::string_view text) {
        return fmt::format(R"(<link="{}{}"><color=#AD2145><b><u>{}</u></b></color></link>)", site, page, text);
    };
    // The no-break spaces keep the name of a linked page on one line.
    return fmt::format(
        "Your avatars and videos stay on this device until you export one or turn on the cloud copy. Anyone with "
        "the link to an exported video can watch it. The app can also record which of its features are used.\n\n"
        "By continuing you accept the {} and the {}.",
        link(TERMS_PAGE, "Terms\u00A0of\u00A0Service"), link(PRIVACY_PAGE, "Privacy\u00A0Policy"));
}

/// Opens the link under a click on its object's label.
class LinkOpener final : public Component, public PointerHandler {
public:
    using Component::Component;

    void OnPointerClick(const PointerEvent& event) override {
        if (event.button != PointerButton::Left) return;
        // Beside a link LinkAt gives nothing, and the click is dropped.
        if (const auto address = GetNode().Require<Label>().LinkAt(event.position)) Link::OpenURL(*address);
    }
};

}  // namespace

Template TermsOfServiceWindowTemplate(std::string site) {
    // The builder keeps its own copy of the site, because it runs after this function has
    // returned.
    return {"TermsOfServiceWindow", [site = std::move(site)](Node& root) {
                const Element content = MakeDialog(root, FORM_WIDTH, 1400).Column(36, DIALOG_PADDING);
                AddPicture(content, "Envelope", 0.72f);
                AddDialogTitle(content, "Welcome to Harvelle");
                // AddParagraph lets taps through, so Solid is needed for LinkOpener to get clicks.
                AddParagraph(content, "Caption", TermsText(site), BODY.In(INK)).Solid().With<LinkOpener>();
                AddButton(content, "AcceptButton", "Accept", Tone::Primary).Height(LARGE_BUTTON_HEIGHT);
                AddCloseButton(content).Hidden();
            }};
}

TermsWindow::TermsWindow(DialogHost& host, std::function<void()> confirmCallback)
    : BaseWindow(TermsOfServiceWindowTemplate(host.SiteAddress()), host.DialogParent(), false),
      mConfirmCallback(std::move(confirmCallback)) {
    ConfirmOn("AcceptButton");
}

void TermsWindow::CloseWindow(bool confirm) {
    BaseWindow::CloseWindow(confirm);
    if (mConfirmCallback) mConfirmCallback();
}

}  // namespace harvelle
