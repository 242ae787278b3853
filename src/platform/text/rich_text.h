#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/color.h"

namespace harvelle {

/// A text without its tags, and what they said. The tags are `<color=#RRGGBB>`, `<link="id">`, `<b>` and `<u>`,
/// each ended by its closing tag or by the end of the text. Anything else stays in the text as it is.
struct RichText {
    enum class Kind { Color, Link, Bold, Underline };

    struct Span {
        Kind kind;
        size_t from, to;  ///< bytes of `text`
        std::string value;
    };

    static RichText Parse(std::string_view markup);

    std::string text;
    std::vector<Span> spans;  ///< in the order in which they open
};

/// Makes a text from outside, such as a name or a service's message, safe to put into markup.
std::string EscapeRichText(std::string_view text);

}  // namespace harvelle
