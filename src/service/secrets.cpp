/*
 * Makes random tokens and six-digit codes with OpenSSL, and hashes secrets into hexadecimal text.
 */
#include "service/secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <bit>
#include <stdexcept>

namespace harvelle::Secrets {
namespace {

template <size_t N>
std::array<unsigned char, N> RandomBytes() {
    std::array<unsigned char, N> bytes{};
    // The array starts as zeros, so going on after a failure would pass off a predictable value as
    // random.
    if (RAND_bytes(bytes.data(), N) != 1) throw std::runtime_error("there are no secure random numbers");
    return bytes;
}

// Each byte gives two digits, with 5 as "05".
std::string Hex(const auto& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string NewToken() {
    return Hex(RandomBytes<24>());
}

std::string NewCode() {
    // Small remainders are padded: 1000042 gives "000042".
    return fmt::format("{:06}", std::bit_cast<std::uint64_t>(RandomBytes<8>()) % 1'000'000);
}

std::string Hash(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return Hex(digest);
}

}  // namespace harvelle::Secrets
