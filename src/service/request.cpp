/*
 * Parses the body of a posted form into a map from names to values, which the operations then
 * query by name. Both readers cut string views off the front of the body with TakeUpTo, and copy
 * only what they store. Malformed input never throws here; it yields fewer or odd fields, and Text
 * and Integer refuse the request once a needed one is missing, empty or no number.
 */
#include "service/request.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace harvelle {
namespace {

constexpr size_t MAX_FIELDS = 32;
// The longest boundary that MIME allows.
constexpr size_t MAX_BOUNDARY = 70;
constexpr auto NOWHERE = std::string_view::npos;

/// Takes off and returns what stands before the separator, or all when there is none.
std::string_view TakeUpTo(std::string_view& text, std::string_view separator) {
    // Without a separator, find gives npos, so substr takes everything and the min keeps the
    // removal within the text: "a=b" cut at "=" gives "a" and leaves "b", while "a" gives "a" and
    // leaves nothing.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
}

// The number must fill the text: "12x", " 12", "+12", an empty text and a value too large for T
// all fail.
template <class T>
bool ParseWhole(std::string_view text, T& number, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size();
}

std::string UrlDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // A percent sign without two hexadecimal digits after it stays as it is, so "100%"
        // survives.
        if (text[i] == '%' && i + 2 < text.size() && ParseWhole(text.substr(i + 1, 2), byte, 16)) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

/// Of a header such as `form-data; name="thumb"`; empty when it has none of that name.
std::string_view HeaderParameter(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        // In the example, "form-data" is passed over as a name without a value; the next piece
        // splits into name and "thumb", which then loses its quotes. The name asked for must be in
        // lower case.
        std::string_view value = Trimmed(TakeUpTo(header, ";"));
        if (Lowered(TakeUpTo(value, "=")) != name) continue;
        const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
        return quoted ? value.substr(1, value.size() - 2) : value;
    }
    return {};
}

}  // namespace

Request::Request(std::string_view contentType, std::string_view body) {
    if (Lowered(contentType).starts_with("multipart/form-data")) {
        ReadMultipart(HeaderParameter(contentType, "boundary"), body);
    } else {
        ReadUrlEncoded(body);
    }
}

// The view points into this request and must not outlive it.
std::optional<std::string_view> Request::Find(std::string_view name) const {
    const auto field = mFields.find(name);
    if (field == mFields.end()) return std::nullopt;
    return field->second;
}

std::string_view Request::Text(std::string_view name, WebProtocol::RequestError code) const {
    const std::string_view text = Find(name).value_or("");
    if (text.empty()) throw Refusal(code, fmt::format("The request has no \"{}\".", name));
    return text;
}

int Request::Integer(std::string_view name, WebProtocol::RequestError code) const {
    int number = 0;
    if (!ParseWhole(Text(name, code), number))
        throw Refusal(code, fmt::format("The request's \"{}\" is not a whole number.", name));
    return number;
}

void Request::ReadUrlEncoded(std::string_view body) {
    for (size_t count = 0; count < MAX_FIELDS && !body.empty(); ++count) {
        std::string_view value = TakeUpTo(body, "&");
        const std::string_view name = TakeUpTo(value, "=");
        // Decoding comes after the splitting, so an encoded "&" or "=" can be part of a value.
        // Since emplace keeps what is there, "a=1&a=2" stores 1.
        mFields.emplace(UrlDecoded(name), UrlDecoded(value));
    }
}

void Request::ReadMultipart(std::string_view boundary, std::string_view body) {
    if (boundary.empty() || boundary.size() > MAX_BOUNDARY) return;
    const std::string delimiter = fmt::format("\r\n--{}", boundary);
    // The first delimiter needs no line break before it.
    TakeUpTo(body, std::string_view(delimiter).substr(2));
    // After a delimiter, "--" marks the end of the form. A part with no delimiter behind it was
    // cut short and is left out.
    for (size_t count = 0; count < MAX_FIELDS && !body.starts_with("--") && body.find(delimiter) != NOWHERE; ++count) {
        std::string_view content = TakeUpTo(body, delimiter);
        for (std::string_view headers = TakeUpTo(content, "\r\n\r\n"); !headers.empty();) {
            // The line break that ends the delimiter's line makes the first header empty; it
            // matches nothing and is skipped.
            std::string_view header = TakeUpTo(headers, "\r\n");
            if (Lowered(TakeUpTo(header, ":")) != "content-disposition") continue;
            mFields.emplace(HeaderParameter(header, "name"), content);
            break;
        }
    }
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    // For blank text both searches give npos: the min then removes everything, and npos + 1 wraps
    // to 0.
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(SPACE) + 1);
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lowered;
}

}  // namespace harvelle
