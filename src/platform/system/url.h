#pragma once

#include <string>
#include <string_view>

namespace harvelle {

/// What stands before the address's colon, in lower case; empty when it has none.
std::string UrlScheme(std::string_view url);

/// Whether the address is an http or an https one.
bool IsWebUrl(std::string_view url);

}  // namespace harvelle
