/*
 * Cuts an address at its first colon and lowers the case of what stands before it, without
 * checking that it forms a valid scheme or address.
 */
#include "platform/system/url.h"

#include <algorithm>
#include <cctype>

namespace harvelle {

std::string UrlScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool IsWebUrl(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    return scheme == "http" || scheme == "https";
}

}  // namespace harvelle
