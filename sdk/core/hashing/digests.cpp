#include "sdk/core/hashing/digests.h"

#include <openssl/evp.h>

#include <array>
#include <span>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

std::string HexDigest(const EVP_MD* algorithm, std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, algorithm, nullptr)) {
        throw InvalidOperationException(std::string("The digest is not available: ") + EVP_MD_get0_name(algorithm));
    }

    constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : std::span(digest).first(size)) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

} // namespace

std::string ComputeSHA1(std::string_view text) {
    return HexDigest(EVP_sha1(), text);
}

std::string ComputeSHA256(std::string_view text) {
    return HexDigest(EVP_sha256(), text);
}

std::string ComputeMD5(std::string_view text) {
    return HexDigest(EVP_md5(), text);
}

} // namespace Vantor
