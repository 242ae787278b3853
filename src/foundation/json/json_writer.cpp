/*
 * Builds JSON text one token at a time. Token and Close look at mPlace, which tells what was
 * written last, to decide on commas and line breaks, while Open and Close keep mDepth for the
 * indentation. Callers must pair each opening with its closing and write a key before each
 * member's value, as nothing here checks it.
 */
#include "foundation/json/json_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/text/utf8.h"

namespace harvelle {
namespace {

constexpr size_t INDENT = 2;

/// Room for any double without an exponent.
using Digits = std::array<char, 400>;

// Works in the type it is given, because the shortest digits differ: 0.1f gives "0.1", but widened
// to double it would give "0.10000000149011612". The result may point into `digits`, so the buffer
// has to outlive it. Whole numbers get a ".0", which keeps 3.0 from being read back as an integer.
template <class T>
std::string_view PlainDecimal(T value, Digits& digits) {
    if (!std::isfinite(value) || value == 0) return "0.0";
    char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr;
    if (std::find(digits.data(), end, '.') == end) end = std::copy_n(".0", 2, end);
    return {digits.data(), end};
}

// The unsigned parameter matters: where char is signed, bytes from 0x80 up would be negative.
bool IsPlain(unsigned char byte) {
    return byte >= ' ' && byte < 0x80 && byte != '"' && byte != '\\';
}

void AppendEscaped(std::string& text, std::string_view value) {
    constexpr std::string_view SPECIAL = "\"\\\b\f\n\r\t", LETTERS = "\"\\bfnrt";
    // SPECIAL and LETTERS pair up by position: a line feed is at 4 in the first, and 4 in the
    // second is 'n'.
    for (const char byte : Utf8::Sanitise(value)) {
        if (const size_t special = SPECIAL.find(byte); special != std::string_view::npos) {
            text += {'\\', LETTERS[special]};
        } else if (static_cast<unsigned char>(byte) < ' ') {
            text += fmt::format("\\u{:04x}", static_cast<int>(byte));
        } else {
            text += byte;
        }
    }
}

}  // namespace

void JsonWriter::Key(std::string_view key) {
    String(key);
    mText += ':';
    if (mLayout == Layout::Indented) mText += ' ';
    // String has just left AfterValue here. Without this the member's value would get a comma
    // before it.
    mPlace = Place::AfterKey;
}

void JsonWriter::Integer(std::int64_t value) {
    Digits digits;
    Token({digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr});
}

void JsonWriter::Number(float value) {
    Digits digits;
    Token(PlainDecimal(value, digits));
}

void JsonWriter::Number(double value) {
    Digits digits;
    Token(PlainDecimal(value, digits));
}

void JsonWriter::String(std::string_view value) {
    // Only the opening quote goes through Token, which puts the separator before it; the rest
    // belongs to the same token and is appended directly.
    Token("\"");
    if (std::ranges::all_of(value, IsPlain)) {
        mText += value;
    } else {
        AppendEscaped(mText, value);
    }
    mText += '"';
}

// In a compact [1,2] the 1 follows an opening and gets no comma, while the 2 follows a value and
// does. A value after a key stays on the key's line.
void JsonWriter::Token(std::string_view token) {
    if (mPlace == Place::AfterValue) mText += ',';
    if (mPlace != Place::AfterKey) NewLine();
    mText += token;
    mPlace = Place::AfterValue;
}

void JsonWriter::Open(char bracket) {
    // The bracket is written before the depth grows, so it lines up with the outer level.
    Token({&bracket, 1});
    ++mDepth;
    mPlace = Place::AfterOpening;
}

void JsonWriter::Close(char bracket) {
    --mDepth;
    // An empty container closes on the same line, as [] or {}.
    if (mPlace != Place::AfterOpening) NewLine();
    mText += bracket;
    mPlace = Place::AfterValue;
}

void JsonWriter::NewLine() {
    if (mLayout == Layout::Compact) return;
    mText += '\n';
    mText.append(mDepth * INDENT, ' ');
}

}  // namespace harvelle
