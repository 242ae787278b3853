#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace harvelle {

enum class Font { Medium, Bold, Script };
enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What happens to a text that is too large for its box.
enum class TextOverflow {
    Spill,
    Ellipsis,
    Shrink,  ///< down to `minSize`, then an ellipsis
};

struct TextStyle {
    Font font = Font::Bold;
    float size = 36;
    Color color = Color::Black();
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Without wrapping, only line breaks in the text start a new line.
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Spill;
    float minSize = 8;
    float lineSpacing = 1;
    /// Whether the tags of `rich_text.h` are markup.
    bool rich = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text laid out in a box of a y-up space: the part that labels in the interface and in the world share.
/// Characters are counted in code points of the text as shown, without its tags.
class TextBlock {
public:
    /// Gives a character's transform, which stands in for the translation to `midBaseline`.
    using CharMatrix = std::function<Affine(Vec2 midBaseline, int index)>;

    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    ~TextBlock();

    const std::string& Text() const { return mText; }
    /// Bytes that are not UTF-8 show as replacement characters.
    void SetText(std::string text);
    const TextStyle& Style() const { return mStyle; }
    /// A change of colour alone is cheap.
    void SetStyle(const TextStyle& style);
    const Rect& Box() const { return mBox; }
    void SetBox(const Rect& box);

    /// The size that the text wants at its full font size, wrapped (if the style wraps) at `maxWidth`.
    Vec2 Measure(float maxWidth = UNBOUNDED) const;
    /// Where the lines stand, after wrapping, shrinking and aligning.
    Rect Extent() const;
    int CharacterCount() const;
    /// The id of the link under a point.
    std::optional<std::string> LinkAt(Vec2 point) const;
    /// The caret position nearest to a point, from 0 to `CharacterCount`.
    int CaretAt(Vec2 point) const;
    /// The caret before a character: as high as its line and of no width.
    Rect CaretRect(int index) const;
    /// The rectangles that cover the characters from `from` up to `to`.
    std::vector<Rect> SelectionRects(int from, int to) const;

    /// `rasterScale` is the pixels per unit that the glyphs are rasterised at, and a change of it is costly.
    /// Where it is the scale of `toPixels`, the text is snapped to whole pixels.
    void Draw(DrawList& list, const Affine& toPixels, float rasterScale, float opacity,
              const CharMatrix& charMatrix = {}) const;

private:
    class Layout;

    Layout& Current() const;

    std::string mText;
    TextStyle mStyle;
    Rect mBox;
    mutable std::unique_ptr<Layout> mLayout;  // made when first needed
};

}  // namespace harvelle
