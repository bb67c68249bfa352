#include "sdk/core/hashing/digests.h"

#include <openssl/evp.h>

#include <array>
#include <span>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/byte_text.h"

namespace Vantor {
namespace {

std::string HexDigest(const EVP_MD* algorithm, std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, algorithm, nullptr)) {
        throw InvalidOperationException(std::string("The digest is not available: ") + EVP_MD_get0_name(algorithm));
    }
    return ToHexString(std::span(digest).first(size));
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
