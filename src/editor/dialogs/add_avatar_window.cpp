/*
 * Builds the dialog that asks for an avatar's name and gender, and hands both to the callback on
 * confirm. The gender tiles are named after the enum's values, so the builder, the constructor and
 * the confirm handler find a tile by the same name.
 */
#include "editor/dialogs/add_avatar_window.h"

#include "foundation/json/names.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/text_input.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

constexpr std::array GENDERS{EGender::Neutral, EGender::Male, EGender::Female};

Toggle& ToggleOf(const Node& content, EGender gender) {
    return content.Require("GenderSelection").Require<Toggle>(EnumName(gender));
}

void BuildDialog(Element root) {
    const Element content = MakeDialog(root);
    AddDialogTitle(content, "New avatar");
    AddInput(content, "Name", "Name");
    const Element genders = content.Add("GenderSelection").Row(BUTTON_GAP, {0, 12, 0, 0}).Exclusive();
    for (const EGender gender : GENDERS) {
        const std::string name(EnumName(gender));
        AddChoiceTile(genders, name, name, name).Size(0, 210).Column(8, 0, CENTRE).StretchChildren(false);
    }
    AddConfirmButtons(content);
}

}  // namespace

Template AddAvatarWindowTemplate() {
    return {"AddAvatarWindow", BuildDialog};
}

AddAvatarWindow::AddAvatarWindow(Node& parent, AddAvatarAction callback)
    : BaseWindow(AddAvatarWindowTemplate(), parent), mCallback(std::move(callback)) {
    BindModalEvents();
    // With this tile on from the start, a confirm without a choice passes Male, not the Neutral
    // that `OnClosedWithConfirm` starts from.
    ToggleOf(Content(), EGender::Male).SetOn(true);
    // A name is what it asks for first.
    Content().Require<TextInput>("Name").Focus();
}

void AddAvatarWindow::OnClosedWithConfirm() {
    EGender chosen = EGender::Neutral;
    // The tiles exclude one another, so at most one is on. Neutral stays if none is.
    for (const EGender gender : GENDERS) {
        if (ToggleOf(Content(), gender).IsOn()) chosen = gender;
    }
    mCallback(Content().Require<TextInput>("Name").Text(), chosen);
}

}  // namespace harvelle
