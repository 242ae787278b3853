/*
 * Turns arbitrary bytes into valid UTF-8 and converts between code point counts and byte offsets.
 * Sanitise steps through the text while ValidLength judges the sequence at its front. Length and
 * Offset merely skip continuation bytes, so their results are exact only for valid text.
 */
#include "platform/text/utf8.h"

#include <algorithm>

namespace harvelle::Utf8 {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// The bytes of the valid code point at the start of `text`, or 0.
size_t ValidLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return lead == 0 ? 0 : 1;
    const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    if (lead < 0xc2 || lead > 0xf4 || text.size() < length) return 0;
    // Keeps the payload bits of the lead byte: for a length of 3 the mask is 0x0f, so 0xe2 gives
    // 2.
    char32_t code = lead & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!IsContinuation(byte)) return 0;
        code = code << 6 | (byte & 0x3f);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return overlong || surrogate || code > 0x10ffff ? 0 : length;
}

}  // namespace

std::string Sanitise(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const size_t length = ValidLength(text);
        valid += length > 0 ? text.substr(0, length) : "\uFFFD";
        // Of a broken sequence only one byte is dropped, so a valid character right behind it
        // survives.
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return valid;
}

int Length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

size_t Offset(std::string_view text, int index) {
    for (size_t offset = 0; offset < text.size(); ++offset) {
        // Counts down at each start of a code point: in "aéb", index 2 passes two starts and
        // returns byte 3.
        if (!IsContinuation(text[offset]) && index-- <= 0) return offset;
    }
    return text.size();
}

}  // namespace harvelle::Utf8
