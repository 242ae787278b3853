#pragma once

#include <string>
#include <string_view>

namespace harvelle {

/// The MD5 digest as 32 lower-case hexadecimal digits. It detects damage; it protects no secret.
std::string Md5Hex(std::string_view bytes);

}  // namespace harvelle
