#pragma once

#include "platform/text/text_block.h"
#include "platform/ui/ui_element.h"

namespace harvelle {

/// A plain or rich text in the rectangle. Its colour is the graphic's, which starts as the style's.
class Label final : public Graphic {
public:
    Label(Node& node, const TextStyle& style, std::string text = {});

    const std::string& Text() const { return mBlock.Text(); }
    void SetText(std::string text) { mBlock.SetText(std::move(text)); }
    const TextStyle& Style() const { return mBlock.Style(); }
    void SetStyle(const TextStyle& style);
    /// As laid out in the rectangle now.
    const TextBlock& Block();
    /// The id of the link under a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint) { return Block().LinkAt(GetRect().ScreenToLocal(screenPoint)); }

    std::optional<float> PreferredWidth() const override { return mBlock.Measure().x; }
    std::optional<float> PreferredHeight(float width) const override { return mBlock.Measure(width).y; }
    void Draw(const UiCanvasState& state) override;

private:
    TextBlock mBlock;
};

}  // namespace harvelle
