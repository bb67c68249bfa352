#include "sdk/core/hashing/murmur_hash.h"

#include <bit>
#include <cstring>

#include "sdk/serialization/io/io_buffer.h"

namespace Vantor::MurmurHash {
namespace {

constexpr uint32_t Multiplier = 0x5BD1E995;
constexpr size_t BlockSize = 4;

static_assert(std::endian::native == std::endian::little, "Blocks are loaded as little-endian words");

/// Takes input, of a total length that is known beforehand, in pieces of any size.
class Hasher {
public:
    Hasher(uint32_t seed, size_t totalSize) : _hash(seed ^ static_cast<uint32_t>(totalSize)) {}

    void Add(std::span<const uint8_t> bytes) {
        const uint8_t* next = bytes.data();
        const uint8_t* const end = next + bytes.size();
        while (_numCarried != 0 && next != end) Carry(*next++);

        uint32_t hash = _hash;
        for (; static_cast<size_t>(end - next) >= BlockSize; next += BlockSize) {
            uint32_t block;
            std::memcpy(&block, next, BlockSize);
            hash = Mix(hash, block);
        }
        _hash = hash;

        while (next != end) Carry(*next++);
    }

    uint32_t Finish() const {
        uint32_t hash = _numCarried == 0 ? _hash : (_hash ^ _carried) * Multiplier;
        hash = (hash ^ (hash >> 13)) * Multiplier;
        return hash ^ (hash >> 15);
    }

private:
    static uint32_t Mix(uint32_t hash, uint32_t block) {
        block *= Multiplier;
        block ^= block >> 24;
        return (hash * Multiplier) ^ (block * Multiplier);
    }

    void Carry(uint32_t byte) {
        _carried |= byte << (8 * _numCarried);
        if (++_numCarried < BlockSize) return;

        _hash = Mix(_hash, _carried);
        _carried = 0;
        _numCarried = 0;
    }

    uint32_t _hash;
    uint32_t _carried = 0;
    size_t _numCarried = 0;
};

} // namespace

uint32_t MurmurHash2(std::span<const uint8_t> bytes, uint32_t seed) {
    if (bytes.empty()) return 0;

    Hasher hasher(seed, bytes.size());
    hasher.Add(bytes);
    return hasher.Finish();
}

uint32_t MurmurHash2(const IOBuffer& buffer, uint32_t seed) {
    const IOBufferReadScope reading(buffer);
    if (buffer.IsEmpty()) return 0;

    Hasher hasher(seed, buffer.Count());
    for (int32_t index = 0; index < buffer.NumSegments(); ++index) hasher.Add(buffer.GetSegment(index).Used());
    return hasher.Finish();
}

} // namespace Vantor::MurmurHash
