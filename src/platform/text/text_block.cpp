/*
 * Turns a text, its style and its box into measures, caret places and quads. A `Layout` is built
 * at first need and dropped when the text or the style changes; inside it, the shaped text also
 * depends on the size of the box, and the raster on scale and colour. Points go through the
 * inverse of `ToLocal` into the shaped text's space, and rectangles come back through `ToLocal`.
 * `Draw` adds one quad for the whole text, or one per cluster when each character has a matrix.
 */
#include "platform/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"
#include "platform/text/shaped_text.h"
#include "platform/text/utf8.h"

namespace harvelle {
namespace {

// A larger text is rasterised at a lower scale and stretched by its quad.
constexpr float MAX_RASTER_SIDE = 4096;

// Sanitised before it is parsed, so that the spans count the bytes of the very text that is
// shaped.
RichText ReadText(const std::string& text, const TextStyle& style) {
    std::string valid = Utf8::Sanitise(text);
    return style.rich ? RichText::Parse(valid) : RichText{std::move(valid)};
}

// When the overflow mode is neither spill nor ellipsis, shrinks the text by 5 % a step until it
// fits. From size 40 it goes to 38, then 36.1; above 28 a split word is reason enough to go on,
// and from there down only the extent counts.
ShapedText Fit(const RichText& text, const TextStyle& style, Vec2 box) {
    const auto shape = [&](float size) { return ShapedText(text, style, size, box, false); };
    const auto fits = [&](const ShapedText& shaped) {
        const Vec2 excess = shaped.Extent().Size() - box;
        // On an infinite side the excess is minus infinity, which fits.
        return excess.x <= 0.5f && excess.y <= 0.5f;
    };
    ShapedText shaped = shape(style.size);
    if (style.overflow == TextOverflow::Spill) return shaped;
    if (style.overflow == TextOverflow::Ellipsis) {
        if (fits(shaped)) return shaped;
        return {text, style, style.size, box, true};
    }

    // A long word is worth some shrinking before it is split.
    constexpr float STEP = 0.95f, SPLIT_BELOW = 0.7f;
    for (float size = style.size; !fits(shaped) || (size > style.size * SPLIT_BELOW && shaped.SplitsWords());) {
        // The limit of 1 ends the loop even with a `minSize` of zero. What still does not fit is
        // cut with an ellipsis.
        if (size <= std::max(style.minSize, 1.f)) return {text, style, size, box, true};
        size = std::max(size * STEP, style.minSize);
        shaped = shape(size);
    }
    return shaped;
}

}  // namespace

/// What follows from the text and the style, each part worked out when first asked for.
class TextBlock::Layout {
public:
    struct Raster {
        std::shared_ptr<Texture> texture;
        Rect area;  // in the shaped text's space
        // The scale before the limit on the side lowered it. The cache compares this one, or a
        // large text would be rasterised anew each time.
        float askedScale = 0;
        Color color;
    };

    Layout(const std::string& text, const TextStyle& style) : mText(ReadText(text, style)), mStyle(style) {}

    const RichText& Text() const { return mText; }

    Vec2 Measure(float maxWidth) {
        // Without wrapping the width has no effect, so all widths share one measure.
        if (!mStyle.wrap) maxWidth = UNBOUNDED;
        auto known = std::ranges::find(mMeasures, maxWidth, &Measurement::first);
        if (known != mMeasures.end()) return known->second;
        if (mMeasures.size() >= 4) mMeasures.erase(mMeasures.begin());
        // Measures at the style's full size, not at the one to which `Fit` may shrink the text.
        const ShapedText shaped(mText, mStyle, mStyle.size, {maxWidth, UNBOUNDED}, false);
        return mMeasures.emplace_back(maxWidth, shaped.Extent().Size()).second;
    }

    // Shapes again only for another size of the box. That also drops the raster, which shows the
    // old glyphs, and ends references returned earlier.
    const ShapedText& In(Vec2 box) {
        // Moving a rectangle may change its size in the last digits.
        const Vec2 change = glm::abs(box - mShapedBox);
        if (!mShaped || change.x > 0.02f || change.y > 0.02f) {
            mShaped = Fit(mText, mStyle, box);
            mShapedBox = box;
            mRaster = {};
        }
        return *mShaped;
    }

    /// From the shaped text's space into that of the box.
    Affine ToLocal(const Rect& box) {
        const Rect extent = In(box.Size()).Extent();
        // The share of the free space that goes before the text: centred, a text 40 wide in a box
        // of 100 starts at 30. `extent.min` is subtracted because Pango may already have shifted
        // the lines within its own width. The y axis flips, as the box counts upwards.
        const Vec2 share = Vec2(static_cast<int>(mStyle.align), static_cast<int>(mStyle.verticalAlign)) / 2.f;
        const Vec2 offset = (box.Size() - extent.Size()) * share - extent.min;
        return Affine::From({box.min.x + offset.x, box.max.y - offset.y}, 0, {1, -1});
    }

    /// Of the text as `In` shaped it last.
    const Raster& Rasterised(float scale, Color color) {
        if (mRaster.texture && mRaster.askedScale == scale && mRaster.color == color) return mRaster;
        const Rect ink = mShaped->Ink();
        // Ink 8192 wide that is asked for at scale 1 is drawn at 0.5.
        const float used = std::min(scale, MAX_RASTER_SIDE / std::max({ink.Width(), ink.Height(), 1.f}));
        // Rounded outwards so that no ink is cut, with a margin for soft edges.
        const Rect pixels = Rect{glm::floor(ink.min * used), glm::ceil(ink.max * used)}.Grown(2);
        mRaster = {std::make_shared<Texture>(mShaped->Rasterise(used, pixels, color)),
                   {pixels.min / used, pixels.max / used},
                   scale,
                   color};
        return mRaster;
    }

private:
    using Measurement = std::pair<float, Vec2>;

    RichText mText;
    TextStyle mStyle;
    std::vector<Measurement> mMeasures;
    std::optional<ShapedText> mShaped;
    Vec2 mShapedBox{0};
    Raster mRaster;
};

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    mLayout.reset();
}

void TextBlock::SetStyle(const TextStyle& style) {
    // Copied before the comparison, so a change of colour alone keeps the layout. Colour does not
    // affect the shape, and the raster checks its own.
    mStyle.color = style.color;
    if (style == mStyle) return;
    mStyle = style;
    mLayout.reset();
}

// The layout may stay, since `In` notices a new size by itself.
void TextBlock::SetBox(const Rect& box) {
    mBox = box;
}

// Fills the cache even from const methods. A reference to it ends when `SetText` or `SetStyle`
// drops the layout.
TextBlock::Layout& TextBlock::Current() const {
    if (!mLayout) mLayout = std::make_unique<Layout>(mText, mStyle);
    return *mLayout;
}

Vec2 TextBlock::Measure(float maxWidth) const {
    return Current().Measure(maxWidth);
}

Rect TextBlock::Extent() const {
    return Current().ToLocal(mBox).Bounds(Current().In(mBox.Size()).Extent());
}

int TextBlock::CharacterCount() const {
    return Utf8::Length(Current().Text().text);
}

std::optional<std::string> TextBlock::LinkAt(Vec2 point) const {
    // Empty when the point is off the text. Where links overlap, the one that opened first wins.
    const auto byte = Current().In(mBox.Size()).ByteAt(Current().ToLocal(mBox).Inverse() * point);
    for (const RichText::Span& span : Current().Text().spans) {
        if (byte && span.kind == RichText::Kind::Link && *byte >= span.from && *byte < span.to) return span.value;
    }
    return std::nullopt;
}

int TextBlock::CaretAt(Vec2 point) const {
    return Current().In(mBox.Size()).CaretAt(Current().ToLocal(mBox).Inverse() * point);
}

Rect TextBlock::CaretRect(int index) const {
    // Callers count code points of the text without its tags, while the shaped text wants bytes.
    const Rect caret = Current().In(mBox.Size()).CaretRect(Utf8::Offset(Current().Text().text, index));
    return Current().ToLocal(mBox).Bounds(caret);
}

std::vector<Rect> TextBlock::SelectionRects(int from, int to) const {
    const std::string& text = Current().Text().text;
    auto rects = Current().In(mBox.Size()).RangeRects(Utf8::Offset(text, from), Utf8::Offset(text, to));
    for (Rect& rect : rects) rect = Current().ToLocal(mBox).Bounds(rect);
    return rects;
}

void TextBlock::Draw(DrawList& list, const Affine& toPixels, float rasterScale, float opacity,
                     const CharMatrix& charMatrix) const {
    // The negated comparison also turns away a scale that is not a number.
    if (mText.empty() || !(rasterScale > 0) || opacity * mStyle.color.a <= 0) return;
    Layout& layout = Current();
    const ShapedText& shaped = layout.In(mBox.Size());
    const Affine toLocal = layout.ToLocal(mBox);
    if (shaped.Ink().IsEmpty() || !list.IsVisible((toPixels * toLocal).Bounds(shaped.Ink()))) return;

    // A text of one colour is rasterised white, so that fading its colour costs nothing.
    const bool ownColors = shaped.HasOwnColors();
    const auto& raster = layout.Rasterised(rasterScale, ownColors ? mStyle.color.WithAlpha(1) : Color::White());
    // With own colours the tint is white, which leaves them as they are, and the style adds only
    // its alpha.
    const Color color = (ownColors ? Color::White().WithAlpha(mStyle.color.a) : mStyle.color).Faded(opacity);
    const auto addPart = [&](const Affine& localToPixels, const Rect& part) {
        const Rect uv{(part.min - raster.area.min) / raster.area.Size(),
                      (part.max - raster.area.min) / raster.area.Size()};
        list.AddQuad({.texture = raster.texture}, localToPixels, toLocal.Bounds(part), color, uv);
    };

    Affine placed = toPixels;
    // Without rotation and at the raster's scale, the picture moves to whole pixels so that it
    // stays sharp: a corner at 10.3 shifts by -0.3.
    if (std::abs(toPixels.xAxis.x - rasterScale) < 1e-4 * rasterScale && toPixels.xAxis.y == 0) {
        const Vec2 corner = toPixels * toLocal * raster.area.min;
        placed.origin += glm::round(corner) - corner;
    }
    if (!charMatrix) return addPart(placed, raster.area);

    // The cells tile the picture, and those on its rim also take the ink that hangs over.
    const auto clusters = shaped.Clusters();
    for (size_t i = 0; i < clusters.size(); ++i) {
        const auto& [character, cell, baseline] = clusters[i];
        Rect part = cell;
        // A neighbour on another baseline, or none at all, means that the cell begins or ends its
        // line.
        if (i == 0 || clusters[i - 1].baseline != baseline) part.min.x = raster.area.min.x;
        if (i + 1 == clusters.size() || clusters[i + 1].baseline != baseline) part.max.x = raster.area.max.x;
        if (baseline == clusters.front().baseline) part.min.y = raster.area.min.y;
        if (baseline == clusters.back().baseline) part.max.y = raster.area.max.y;
        const Vec2 midBaseline = toLocal * Vec2(cell.Centre().x, baseline);
        // The middle of the cell's baseline is moved to the origin before the matrix applies. The
        // matrix must itself carry the character back to its place, which is why it receives
        // `midBaseline`.
        addPart(placed * charMatrix(midBaseline, character) * Affine::Translation(-midBaseline), part);
    }
}

}  // namespace harvelle
