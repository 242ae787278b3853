/*
 * Splits markup into plain text and spans in one pass from front to back. `Parse` offers what
 * stands between angle brackets to `ApplyTag`, which opens or closes a span at the current length
 * of the text; what it refuses is copied as text, byte by byte.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace harvelle {
namespace {

// In the order of `RichText::Kind`, because an index into this array is cast to it.
constexpr std::array<std::string_view, 4> TAG_NAMES{"color", "link", "b", "u"};
constexpr std::string_view ESCAPED_BRACKET = "<lt>";
// Marks a span whose closing tag has not come yet; `Parse` cuts it to the text's length at the
// end.
constexpr size_t OPEN = std::string::npos;

/// Applies what stands between two angle brackets; false when that is no tag.
bool ApplyTag(std::string_view tag, RichText& rich) {
    const bool closing = tag.starts_with('/');
    if (closing) tag.remove_prefix(1);
    const auto equals = tag.find('=');
    const auto* name = std::ranges::find(TAG_NAMES, tag.substr(0, equals));
    if (name == TAG_NAMES.end()) return false;
    const auto kind = static_cast<RichText::Kind>(name - TAG_NAMES.begin());
    const bool takesValue = !closing && (kind == RichText::Kind::Color || kind == RichText::Kind::Link);
    if (takesValue != (equals != std::string_view::npos)) return false;

    if (closing) {
        // Searched from the back, so a closing tag ends the innermost open span of its kind. Spans
        // of other kinds may overlap it.
        const auto span = std::find_if(rich.spans.rbegin(), rich.spans.rend(),
                                       [kind](const auto& open) { return open.kind == kind && open.to == OPEN; });
        if (span == rich.spans.rend()) return false;
        span->to = rich.text.size();
        return true;
    }
    std::string_view value = takesValue ? tag.substr(equals + 1) : "";
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    if (kind == RichText::Kind::Color && !Color::Parse(value)) return false;
    rich.spans.push_back({kind, rich.text.size(), OPEN, std::string(value)});
    return true;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText rich;
    while (!markup.empty()) {
        // A second opening bracket ends the search too, so in "< <b>" the first one stays text and
        // the tag still counts.
        const size_t close = markup.front() == '<' ? markup.find_first_of("<>", 1) : OPEN;
        if (close != OPEN && markup[close] == '>' && ApplyTag(markup.substr(1, close - 1), rich)) {
            markup.remove_prefix(close + 1);
        } else {
            rich.text += markup.front();
            // The bracket just added is the first byte of the escape, so skipping all four bytes
            // unescapes it.
            markup.remove_prefix(markup.starts_with(ESCAPED_BRACKET) ? ESCAPED_BRACKET.size() : 1);
        }
    }
    for (Span& span : rich.spans) span.to = std::min(span.to, rich.text.size());
    return rich;
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    for (const char byte : text) escaped += byte == '<' ? ESCAPED_BRACKET : std::string_view(&byte, 1);
    return escaped;
}

}  // namespace harvelle
