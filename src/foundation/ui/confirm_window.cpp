/*
 * Asks a question and passes the id of the answer to a callback. The constructor fills in the
 * caption and makes a button for each choice, with its position in the list as its id. A click
 * stores that id and confirms, while cancelling reports the close result instead. When the close
 * result is MUST_CHOOSE, the background doesn't cancel and the close button is hidden.
 */
#include "foundation/ui/confirm_window.h"

#include <utility>

#include "foundation/ui/widgets.h"
#include "platform/animation/animator.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

Animator::States LabelSwap() {
    const auto state = [](const char* name, bool highlighted) {
        return AnimatorState{.name = name, .show = [highlighted](Node& button, float) {
                                 button.Require("Normal").SetActive(!highlighted);
                                 button.Require("Highlighted").SetActive(highlighted);
                             }};
    };
    // The states are built at the first call and shared by all the buttons, which works because
    // each `show` gets its button as an argument and captures only a flag.
    static const auto states = std::make_shared<const std::vector<AnimatorState>>(
        std::vector{state("Normal", false), state("Highlighted", true), state("Disabled", false)});
    return states;
}

/// Two buttons stand side by side with the declining one at the left; more of them stack.
void PlaceButton(Element button, int index, int count) {
    button.Floating();
    if (count == 2) {
        // Both edges are anchored to the bottom, so the negative top margin lifts the upper one by
        // DIALOG_PADDING + BUTTON_HEIGHT, which makes the button BUTTON_HEIGHT tall. Each button
        // gives up half of BUTTON_GAP at the middle.
        const Insets margin{index == 0 ? BUTTON_GAP / 2 : DIALOG_PADDING, -DIALOG_PADDING - BUTTON_HEIGHT,
                            index == 0 ? DIALOG_PADDING : BUTTON_GAP / 2, DIALOG_PADDING};
        button.Span(index == 0 ? BOTTOM : BOTTOM_LEFT, index == 0 ? BOTTOM_RIGHT : BOTTOM, margin);
    } else {
        // The first choice is at the top: of three buttons, index 0 has two rows below it and
        // index 2 has none.
        const float below = static_cast<float>(count - 1 - index) * (BUTTON_HEIGHT + BUTTON_GAP);
        button.Bottom(BUTTON_HEIGHT, {DIALOG_PADDING, DIALOG_PADDING + below});
    }
}

}  // namespace

Template ConfirmWindowTemplate() {
    return {"ConfirmWindow", [](Node& root) {
                const Element content = MakeDialog(root, QUESTION_WIDTH);
                AddIconDisc(content.Add("Sign").Row(), "Disc", "Warning");
                AddParagraph(content, "Caption", "", MESSAGE);
                // The choice buttons float and take no room in the column, so this empty node
                // reserves it; AddButtons sets its height.
                content.Add("ButtonSpace");
                AddCloseButton(content);
            }};
}

Template ConfirmWindowButtonTemplate() {
    return {"ConfirmWindowButton", [](Node& root) {
                const Element button = MakeTileButton(root, Tone::Quiet, PILL);
                for (const char* look : {"Normal", "Highlighted"}) {
                    AddLabel(button.Add(look), "Text", "", BUTTON, TextAlign::Centre).Fill({28, 0});
                }
                button.Get<Button>().SetLabel(button["Normal/Text"].Get<Label>());
                button.With<Animator>(LabelSwap());
            }};
}

ConfirmWindow::ConfirmWindow(std::string caption, const std::vector<Choice>& buttons, int closeResultId,
                             DialogHost& host, ConfirmAction confirmCallback)
    : BaseWindow(ConfirmWindowTemplate(), host.DialogParent(), closeResultId != MUST_CHOOSE),
      mConfirmCallback(std::move(confirmCallback)),
      mCloseResultId(closeResultId),
      mSelectedButton(closeResultId) {
    const Element content = Content();
    content["Caption"].Text(std::move(caption));
    content["CloseWindow"].Shown(closeResultId != MUST_CHOOSE);
    CancelOn("CloseWindow");
    AddButtons(buttons);
}

void ConfirmWindow::AddButtons(const std::vector<Choice>& buttons) {
    const auto count = static_cast<int>(buttons.size());
    const auto rows = static_cast<float>(count == 2 ? 1 : count);
    // Three stacked buttons need three heights and two gaps, hence one gap is taken off; two
    // buttons share a single row. The 8 is extra room.
    Element(Content())["ButtonSpace"].Height(rows * (BUTTON_HEIGHT + BUTTON_GAP) - BUTTON_GAP + 8);

    bool hasPrimary = false;
    for (int id = 0; const Choice& choice : buttons) {
        const Element button = Content().Instantiate(ConfirmWindowButtonTemplate());
        button["Normal/Text"].Text(choice.label);
        button["Highlighted/Text"].Text(choice.label);
        if (choice.losesData) {
            SetTone(button, Tone::Danger);
        } else {
            // Only the first choice that loses no data becomes Primary, as `exchange` returns
            // false just once. A choice that loses data doesn't use up that place.
            SetTone(button, std::exchange(hasPrimary, true) ? Tone::Quiet : Tone::Primary);
        }
        PlaceButton(button, id, count);
        button.Get<Button>().Clicked.Add(*this, [this, id] {
            // The id must be stored before OnConfirm, which calls OnClosedWithConfirm before it
            // returns.
            mSelectedButton = id;
            OnConfirm();
        });
        ++id;
    }
}

void ConfirmWindow::CloseWindow(bool confirm) {
    BaseWindow::CloseWindow(confirm);
    // A confirmed answer has already been delivered inside the base call, so the check on
    // `confirm` keeps the callback from running twice. By now the dialog no longer counts in
    // WindowLevel, which matters if the callback opens another.
    if (!confirm && mConfirmCallback) mConfirmCallback(mCloseResultId);
}

void ConfirmWindow::OnClosedWithConfirm() {
    if (mConfirmCallback) mConfirmCallback(mSelectedButton);
}

}  // namespace harvelle
