/*
 * Hashes the bytes in one OpenSSL call and spells out the digest.
 */
#include "platform/net/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <stdexcept>

namespace Quorvane {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("this system's cryptography library offers no MD5");
    // Two digits a byte with a leading zero, so 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace Quorvane
