#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/web_protocol.h"

namespace harvelle {

/// Ends an operation with an error code and a message that the app shows to its user.
struct Refusal : std::runtime_error {
    Refusal(WebProtocol::RequestError errorCode, const std::string& message)
        : std::runtime_error(message), code(errorCode) {}

    WebProtocol::RequestError code;
};

/// The fields and files of a posted form.
class Request {
public:
    /// Reads a multipart or else a URL-encoded body. What is malformed in it is left out.
    Request(std::string_view contentType, std::string_view body);

    /// Nothing when the form lacks it; the first of several.
    std::optional<std::string_view> Find(std::string_view name) const;
    /// These throw a `Refusal` with that code when the field is missing, empty or no whole number.
    std::string_view Text(std::string_view name, WebProtocol::RequestError code) const;
    int Integer(std::string_view name, WebProtocol::RequestError code) const;

private:
    void ReadUrlEncoded(std::string_view body);
    void ReadMultipart(std::string_view boundary, std::string_view body);

    std::map<std::string, std::string, std::less<>> mFields;
};

/// Without the white space around it.
std::string_view Trimmed(std::string_view text);
/// With its ASCII letters in lower case.
std::string Lowered(std::string_view text);

}  // namespace harvelle
