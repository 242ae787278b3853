/*
 * Hashes the bytes with one call to OpenSSL and spells out the digest.
 */
#include "platform/system/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace harvelle {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("this system's OpenSSL offers no MD5");
    }
    // Two digits a byte keep leading zeros: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace harvelle
