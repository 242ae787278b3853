/*
 * Lays a text out with Pango, then answers questions about its bounds, lines, carets and clusters
 * and draws it through Cairo. The constructor sets up one `PangoLayout` from a context shared by
 * the whole process, and the other methods read from it. The layout has a fixed font size, so
 * numbers pass through `Units` on the way out and `PangoUnits` on the way in. Pango counts the
 * text in bytes; `CaretAt`, `Clusters` and `CaretStops` speak of code points instead.
 */
#include "platform/text/shaped_text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/text/utf8.h"

namespace harvelle {
namespace {

// Lets a `unique_ptr` release a C object with the function given in its type.
template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free = g_object_unref>
using Owned = std::unique_ptr<T, Freeing<Free>>;

/// Everything is shaped at this size and scaled, so that one set of fonts serves all sizes.
constexpr float SHAPING_SIZE = 64;

// Built at first use and kept. Hinting and rounding are off because both would fit the glyphs to
// the shaping size, and the errors would show once the result is scaled.
PangoContext* SharedContext() {
    static const Owned<PangoContext> CONTEXT = [] {
        Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), FALSE);
        // The film must not depend on the locale of the machine that renders it.
        pango_context_set_language(context.get(), pango_language_from_string("en"));
        return context;
    }();
    return CONTEXT.get();
}

// Pango goes through the list in order, so a later family supplies the glyphs that the earlier
// ones lack.
const char* FamiliesOf(Font font) {
    if (font == Font::Script) return "Dancing Script,Quicksand,Noto Sans";
    // The medium weight is installed as a family of its own; asked for by weight alone, it comes out regular.
    return font == Font::Medium ? "Quicksand Medium,Quicksand,Noto Sans" : "Quicksand,Noto Sans";
}

// Null for a link, which does not change the look. The caller owns the attribute and has yet to
// set its range.
PangoAttribute* AttributeOf(const RichText::Span& span) {
    switch (span.kind) {
        case RichText::Kind::Color: {
            const Color32 color = Color::Parse(span.value).value_or(Color::Black()).ToBytes();
            // Pango's channels have 16 bits, and 255 * 257 is 65535, so full stays full.
            return pango_attr_foreground_new(color.r * 257, color.g * 257, color.b * 257);
        }
        case RichText::Kind::Bold:
            return pango_attr_weight_new(PANGO_WEIGHT_BOLD);
        case RichText::Kind::Underline:
            return pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        case RichText::Kind::Link:
            break;
    }
    return nullptr;
}

}  // namespace

struct ShapedText::Pango {
    // At font size 32 the scale is 0.5, so 2048 Pango units, which are 2 at the shaping size,
    // become 1.
    float Units(int pangoUnits) const { return static_cast<float>(pangoUnits) / PANGO_SCALE * scale; }
    // Sorts the corners, so that a negative width still gives a proper rectangle.
    Rect Units(const PangoRectangle& r) const {
        const Vec2 a(Units(r.x), Units(r.y)), b(Units(r.x + r.width), Units(r.y + r.height));
        return {glm::min(a, b), glm::max(a, b)};
    }
    int PangoUnits(float units) const {
        // Casting a float beyond the range of `int` is undefined; this bound lies within it.
        constexpr float LIMIT = 1e9;
        return static_cast<int>(std::clamp(units / scale * PANGO_SCALE, -LIMIT, LIMIT));
    }
    std::string_view Text() const { return pango_layout_get_text(layout.get()); }
    auto Iterate() const { return Owned<PangoLayoutIter, pango_layout_iter_free>(pango_layout_get_iter(layout.get())); }

    Owned<PangoLayout> layout{pango_layout_new(SharedContext())};
    float scale = 1;
    // Set by any colour tag, for `HasOwnColors`.
    bool tagged = false;
};

ShapedText::ShapedText(const RichText& text, const TextStyle& style, float fontSize, Vec2 box, bool ellipsis)
    : mPango(std::make_unique<Pango>()) {
    PangoLayout* layout = mPango->layout.get();
    // The lower bound keeps the scale above zero, as `PangoUnits` divides by it.
    mPango->scale = std::max(fontSize, 0.01f) / SHAPING_SIZE;

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), FamiliesOf(style.font));
    pango_font_description_set_weight(font.get(), style.font == Font::Medium ? PANGO_WEIGHT_MEDIUM : PANGO_WEIGHT_BOLD);
    // An absolute size does not depend on the resolution of the font map.
    pango_font_description_set_absolute_size(font.get(), SHAPING_SIZE * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // A word broken across lines gets no hyphen that the text does not contain.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    // Without standard ligatures, letters such as f and i stay separate clusters; the script font
    // keeps its own.
    if (style.font != Font::Script) pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0"));
    if (style.lineSpacing != 1) pango_layout_set_line_spacing(layout, style.lineSpacing);
    for (const RichText::Span& span : text.spans) {
        const auto apply = [&](PangoAttribute* attribute) {
            if (!attribute) return;
            attribute->start_index = static_cast<guint>(span.from);
            attribute->end_index = static_cast<guint>(span.to);
            // The list takes ownership. It also replaces attributes of the same type in the range,
            // so of two nested colours the inner one, which is applied later, wins.
            pango_attr_list_change(attributes.get(), attribute);
        };
        apply(AttributeOf(span));
        // Bold inside medium text needs the other family as well, since the medium one stands
        // first in its own list.
        if (span.kind == RichText::Kind::Bold && style.font == Font::Medium)
            apply(pango_attr_family_new(FamiliesOf(Font::Bold)));
        mPango->tagged |= span.kind == RichText::Kind::Color;
    }
    pango_layout_set_attributes(layout, attributes.get());
    pango_layout_set_text(layout, text.text.data(), static_cast<int>(text.text.size()));

    // Indexed by `style.align`, so the order must follow that enum.
    constexpr std::array ALIGNMENTS{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, ALIGNMENTS[static_cast<size_t>(style.align)]);
    // Breaks inside a word only where the word does not fit on a line by itself; `SplitsWords`
    // detects this.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // A box made from a measured size must hold that text, whatever the rounding.
    constexpr float SLACK = 0.1f;
    // Without a width, lines end only where the text itself breaks them.
    if (std::isfinite(box.x) && (style.wrap || ellipsis)) {
        pango_layout_set_width(layout, std::max(1, mPango->PangoUnits(box.x + SLACK)));
    }
    if (ellipsis) {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        // With no height set, Pango cuts each paragraph to one line. With one, it keeps the lines
        // that fit, and zero still leaves one line. A negative height would be read as a number of
        // lines, hence the bound.
        if (style.wrap) pango_layout_set_height(layout, std::max(0, mPango->PangoUnits(box.y + SLACK)));
    }
}

// Defaulted here because `Pango` is incomplete in the header.
ShapedText::ShapedText(ShapedText&&) noexcept = default;
ShapedText& ShapedText::operator=(ShapedText&&) noexcept = default;
ShapedText::~ShapedText() = default;

// The logical extents: a space has a size here, but none in `Ink`.
Rect ShapedText::Extent() const {
    PangoRectangle extent;
    pango_layout_get_extents(mPango->layout.get(), nullptr, &extent);
    return mPango->Units(extent);
}

Rect ShapedText::Ink() const {
    PangoRectangle ink;
    pango_layout_get_extents(mPango->layout.get(), &ink, nullptr);
    return mPango->Units(ink);
}

// Checks the first character of each line after the first: where no line break is allowed before
// it, the wrap fell inside a word. Line starts are bytes but the attributes go by code point,
// hence the conversion. In "ab cd" a line may start at index 3, the c, but not at 4.
bool ShapedText::SplitsWords() const {
    PangoLayout* layout = mPango->layout.get();
    int count = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, &count);
    for (int line = 1; line < pango_layout_get_line_count(layout); ++line) {
        const int start =
            Utf8::Length(mPango->Text().substr(0, pango_layout_get_line_readonly(layout, line)->start_index));
        if (!breaks[start].is_line_break) return true;
    }
    return false;
}

std::optional<size_t> ShapedText::ByteAt(Vec2 point) const {
    int byte = 0, trailing = 0;
    if (!pango_layout_xy_to_index(mPango->layout.get(), mPango->PangoUnits(point.x), mPango->PangoUnits(point.y), &byte,
                                  &trailing)) {
        return std::nullopt;
    }
    return byte;
}

// Unlike `ByteAt`, ignores Pango's answer whether the point is on the text and takes the nearest
// place. `trailing` is 0 on the leading half of a letter and 1 on the other, so a click on the
// right half of the third letter of "abc" gives 2 + 1 = 3.
int ShapedText::CaretAt(Vec2 point) const {
    int byte = 0, trailing = 0;
    pango_layout_xy_to_index(mPango->layout.get(), mPango->PangoUnits(point.x), mPango->PangoUnits(point.y), &byte,
                             &trailing);
    return Utf8::Length(mPango->Text().substr(0, byte)) + trailing;
}

Rect ShapedText::CaretRect(size_t byte) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(mPango->layout.get(), static_cast<int>(byte), &caret, nullptr);
    return mPango->Units(caret);
}

// Gives one rectangle for each visual stretch, as high as its line. A range that mixes writing
// directions can have several on one line.
std::vector<Rect> ShapedText::RangeRects(size_t fromByte, size_t toByte) const {
    std::vector<Rect> rects;
    const auto lines = mPango->Iterate();
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines.get());
        // Clipped to the line first: for a range that reaches beyond it, Pango would extend the
        // result to the edge of the layout.
        const int from = std::max(static_cast<int>(fromByte), line->start_index);
        const int to = std::min(static_cast<int>(toByte), line->start_index + line->length);
        // In a `do` loop this still evaluates the condition, which moves on to the next line.
        if (from >= to) continue;
        int top = 0, bottom = 0, count = 0;
        // Pango allocates this array, with a left and a right edge for each of the `count`
        // stretches, and leaves it to the caller to free.
        int* edges = nullptr;
        pango_layout_iter_get_line_yrange(lines.get(), &top, &bottom);
        pango_layout_line_get_x_ranges(line, from, to, &edges, &count);
        for (int i = 0; i < 2 * count; i += 2)
            rects.push_back(mPango->Units({edges[i], top, edges[i + 1] - edges[i], bottom - top}));
        g_free(edges);
    } while (pango_layout_iter_next_line(lines.get()));
    return rects;
}

// Cells take their height from the line and not from their glyphs, so that those of neighbouring
// lines meet without a gap.
std::vector<ShapedText::Cluster> ShapedText::Clusters() const {
    std::vector<Cluster> clusters;
    const auto cursor = mPango->Iterate();
    do {
        PangoRectangle cell;
        int bottom = 0;
        pango_layout_iter_get_cluster_extents(cursor.get(), nullptr, &cell);
        pango_layout_iter_get_line_yrange(cursor.get(), &cell.y, &bottom);
        cell.height = bottom - cell.y;
        // A cluster without width, such as the end of a line, gets no cell.
        if (cell.width == 0) continue;
        clusters.push_back({Utf8::Length(mPango->Text().substr(0, pango_layout_iter_get_index(cursor.get()))),
                            mPango->Units(cell), mPango->Units(pango_layout_iter_get_baseline(cursor.get()))});
    } while (pango_layout_iter_next_cluster(cursor.get()));
    return clusters;
}

// In UTF-8 the lead bytes from 0xe2 on begin these code points, and continuation bytes stay below
// 0xc0, so no decoding is needed.
bool ShapedText::HasOwnColors() const {
    // Every emoji has a code point from U+2000 on; taking too many for one costs only time.
    return mPango->tagged || std::ranges::any_of(mPango->Text(), [](unsigned char byte) { return byte >= 0xe2; });
}

Bitmap ShapedText::Rasterise(float scale, const Rect& pixels, Color color) const {
    Bitmap bitmap(pixels.Size());
    {
        // The surface draws straight into the bitmap's memory, in rows without padding. The
        // enclosing block ends it, and so completes the drawing, before the pixels are touched
        // below.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.Pixels().data()), CAIRO_FORMAT_ARGB32, bitmap.Size().x,
            bitmap.Size().y, bitmap.Size().x * 4));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        // A point is scaled first and shifted afterwards, so `pixels` counts in output pixels. At
        // `scale` 2 and font size 32 the two factors cancel out to 1.
        cairo_translate(cairo.get(), -pixels.min.x, -pixels.min.y);
        cairo_scale(cairo.get(), scale * mPango->scale, scale * mPango->scale);
        cairo_set_source_rgb(cairo.get(), color.r, color.g, color.b);
        if (HasOwnColors()) {
            pango_cairo_show_layout(cairo.get(), mPango->layout.get());
        } else {
            // Glyph bitmaps would be snapped to whole pixels, which spaces small letters unevenly.
            pango_cairo_layout_path(cairo.get(), mPango->layout.get());
            cairo_fill(cairo.get());
        }
    }
    // Cairo's bytes are blue first.
    for (Color32& pixel : bitmap.Pixels()) std::swap(pixel.r, pixel.b);
    // The colours are still multiplied by their alpha, as Cairo stores them.
    return bitmap;
}

std::vector<bool> CaretStops(std::string_view text) {
    // Pango wants one place more than there are code points, so an empty text has one stop entry
    // too.
    std::vector<PangoLogAttr> places(static_cast<size_t>(Utf8::Length(text)) + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_context_get_language(SharedContext()),
                        places.data(), static_cast<int>(places.size()));
    std::vector<bool> stops;
    for (const PangoLogAttr& place : places) stops.push_back(place.is_cursor_position);
    return stops;
}

}  // namespace harvelle
