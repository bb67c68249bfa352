/*
 * Supplies the system entropy source, backed by OpenSSL and created on the first call to `System`.
 */
#include "sdk/core/random/entropy_source.h"

#include <openssl/rand.h>

#include <array>
#include <bit>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

class SecureEntropySource final : public EntropySource {
public:
    uint64_t NextUInt64() override {
        std::array<unsigned char, sizeof(uint64_t)> bytes{};
        // Only a return of 1 means success; otherwise the buffer may hold no random data.
        if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
            throw InvalidOperationException("The secure random generator failed");
        }
        return std::bit_cast<uint64_t>(bytes);
    }
};

} // namespace

EntropySource& EntropySource::System() {
    static SecureEntropySource source;
    return source;
}

} // namespace Vantor
