#pragma once

#include <string>
#include <string_view>

/// From the system's secure source. Safe on any thread.
namespace harvelle::Secrets {

/// 192 random bits, in hexadecimal.
std::string NewToken();
/// Six decimal digits.
std::string NewCode();
/// SHA-256, in hexadecimal.
std::string Hash(std::string_view secret);

}  // namespace harvelle::Secrets
