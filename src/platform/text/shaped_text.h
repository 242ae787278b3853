#pragma once

#include <memory>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_block.h"

namespace harvelle {

/// A text shaped and broken into lines at one font size. Its space starts at the top left of its box, y downwards.
/// Glyphs are not hinted, so the lines are the same at every raster scale.
class ShapedText {
public:
    /// What is drawn as one: a letter with its marks, a ligature, an emoji.
    struct Cluster {
        int character;
        Rect cell;
        float baseline;
    };

    /// An unbounded side of `box` does not confine the text. With `ellipsis`, what does not fit is cut.
    ShapedText(const RichText& text, const TextStyle& style, float fontSize, Vec2 box, bool ellipsis);
    ShapedText(ShapedText&&) noexcept;
    ShapedText& operator=(ShapedText&&) noexcept;
    ~ShapedText();

    /// The lines' own boxes together.
    Rect Extent() const;
    /// All that glyphs paint.
    Rect Ink() const;
    /// Whether a line had to end in the middle of a word.
    bool SplitsWords() const;

    /// The byte under a point, if the point is on the text.
    std::optional<size_t> ByteAt(Vec2 point) const;
    int CaretAt(Vec2 point) const;
    Rect CaretRect(size_t byte) const;
    std::vector<Rect> RangeRects(size_t fromByte, size_t toByte) const;
    std::vector<Cluster> Clusters() const;

    /// Whether parts have a colour of their own: tagged ones, or emoji.
    bool HasOwnColors() const;
    /// The part `pixels` of the text drawn at `scale`.
    Bitmap Rasterise(float scale, const Rect& pixels, Color color) const;

private:
    struct Pango;
    std::unique_ptr<Pango> mPango;
};

/// For each position in a valid text, from before its first code point to after its last, whether a caret may stand
/// there.
std::vector<bool> CaretStops(std::string_view text);

}  // namespace harvelle
