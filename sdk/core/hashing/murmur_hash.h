// The 32-bit MurmurHash2 behind state checksums and file envelopes. It detects damage; it is no defence against
// forgery. Unlike the published algorithm, empty input hashes to 0 for every seed: stored files rely on that.
#pragma once

#include <cstdint>
#include <span>

namespace Vantor {

class IOBuffer;

namespace MurmurHash {

/// The seed of state checksums and of the credentials envelope, agreed with the server.
constexpr uint32_t ChecksumSeed = 0xC58F1A7B;

uint32_t MurmurHash2(std::span<const uint8_t> bytes, uint32_t seed);
/// Hashes the buffer's contents as if they were one array.
uint32_t MurmurHash2(const IOBuffer& buffer, uint32_t seed);

} // namespace MurmurHash
} // namespace Vantor
