#pragma once

#include <string>
#include <string_view>

/// Lengths and positions in code points.
namespace harvelle::Utf8 {

/// The text with every byte that is not valid UTF-8, and every NUL, replaced by U+FFFD.
std::string Sanitise(std::string_view text);
int Length(std::string_view text);
/// The byte at which code point `index` starts; the text's size when it has no such code point.
size_t Offset(std::string_view text, int index);
/// The first `count` code points.
inline std::string_view Prefix(std::string_view text, int count) {
    return text.substr(0, Offset(text, count));
}

}  // namespace harvelle::Utf8
