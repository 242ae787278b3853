#pragma once

#include "platform/render/renderer.h"
#include "platform/text/text_block.h"

namespace harvelle {

/// Moves each character of the `WorldLabel` on its object while it runs. An interface for components.
class CurvedText {
public:
    /// Whether the characters are to be moved at all; if not, the label is drawn in one piece.
    virtual bool IsCurving() const = 0;
    /// Stands in for the translation to the middle of the character's baseline.
    virtual Affine ComputeCharMatrix(Vec2 midBaseline, int index) = 0;

protected:
    ~CurvedText() = default;
};

/// A text that cameras draw, in a box around its object's origin.
class WorldLabel final : public Renderer {
public:
    WorldLabel(Node& node, const TextStyle& style, Vec2 size);

    TextBlock& Block() { return mBlock; }
    const TextBlock& Block() const { return mBlock; }
    const std::string& Text() const { return mBlock.Text(); }
    void SetText(std::string text) { mBlock.SetText(std::move(text)); }

    void Draw(DrawList& list, const Affine& toPixels, float opacity) override;

private:
    TextBlock mBlock;
};

}  // namespace harvelle
