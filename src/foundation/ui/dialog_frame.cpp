#include "foundation/ui/widgets.h"
#include "platform/ui/layout.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/scroll_view.h"

namespace harvelle::ui {

using namespace theme;

namespace {

/// Sizes a dialog's card to its content, within the screen.
class CardFitter final : public UiElement {
public:
    CardFitter(Node& card, RectTransform& content, float width, float landscapeWidth)
        : UiElement(card),
          mContent(content),
          mClipper(card.Add<Clipper>(DIALOG_RADIUS)),
          mWidth(width),
          mLandscapeWidth(landscapeWidth) {}

    void Fit() override {
        const Vec2 room = RectOf(*GetNode().Parent()).Size() - 2 * 32.f;
        float width = std::min(room.x > room.y ? mLandscapeWidth : mWidth, room.x);
        // A long text is better read in a wider card than with the buttons scrolled out of sight.
        if (const float widest = std::min(room.x, 1500.f); widest > width) {
            const float needed = PreferredHeightOf(mContent, width);
            if (needed > room.y && PreferredHeightOf(mContent, widest) < needed) width = widest;
        }
        const float height = PreferredHeightOf(mContent, width);
        GetRect().SetSize({width, std::min(height, room.y)});
        mClipper.SetEnabled(height > room.y);
    }

private:
    RectTransform& mContent;
    Clipper& mClipper;
    float mWidth, mLandscapeWidth;
};

}  // namespace

Element MakeDialog(Element root, float width, float landscapeWidth) {
    root.Add("Background").Filled(SCRIM).Solid().With<Button>();
    const Element card = root.Add("Content").Size(width, 0).Filled(WHITE, DIALOG_RADIUS).Shadow(DIALOG_SHADOW).Solid();
    const Element content = card.Add("Content").Top(0).Column(CARD_GAP, DIALOG_PADDING).HugHeight();
    card.With<CardFitter>(RectOf(content), width, landscapeWidth > 0 ? landscapeWidth : width);
    card.With<ScrollView>(RectOf(content), ScrollView::Axis::Vertical);
    root.With<ModalWindow>();
    return content;
}

Element AddDialogTitle(Element content, std::string text) {
    return AddLabel(content, "Title", std::move(text), DIALOG_TITLE, TextAlign::Centre).Height(72);
}

Element AddDialogMessage(Element content, std::string name) {
    content.Add("CornerClearance").Height(36);
    return AddParagraph(content, std::move(name), "", MESSAGE);
}

Element AddCloseButton(Element content) {
    return AddIconButton(content, "CloseWindow", "Close").Floating().At(TOP_RIGHT, {24, 24});
}

Element AddConfirmButtons(Element content, std::string next, std::string cancel) {
    const Element row = content.Add("ConfirmButtons").Row(BUTTON_GAP, {0, 12, 0, 0});
    if (!cancel.empty()) AddButton(row, "Cancel", std::move(cancel), Tone::Quiet).Height(LARGE_BUTTON_HEIGHT).Grow(2);
    if (!next.empty()) AddButton(row, "Next", std::move(next), Tone::Primary).Height(LARGE_BUTTON_HEIGHT).Grow(3);
    return row;
}

}  // namespace harvelle::ui
