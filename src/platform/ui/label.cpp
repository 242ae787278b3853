#include "platform/ui/label.h"

namespace harvelle {

Label::Label(Node& node, const TextStyle& style, std::string text) : Graphic(node) {
    SetStyle(style);
    SetText(std::move(text));
}

void Label::SetStyle(const TextStyle& style) {
    mBlock.SetStyle(style);
    SetColor(style.color);
}

const TextBlock& Label::Block() {
    mBlock.SetBox(GetRect().LocalRect());
    return mBlock;
}

void Label::Draw(const UiCanvasState& state) {
    // A text that cannot spill need not even be shaped while it is scrolled out of sight.
    const bool confined = Style().overflow != TextOverflow::Spill;
    if (confined && !state.list.IsVisible(state.toPixels.Bounds(state.rect.Grown(Style().size)))) return;
    TextStyle style = Style();
    style.color = ShownColor();
    mBlock.SetStyle(style);
    mBlock.SetBox(state.rect);
    mBlock.Draw(state.list, state.toPixels, state.canvasScale, state.opacity);
}

}  // namespace harvelle
