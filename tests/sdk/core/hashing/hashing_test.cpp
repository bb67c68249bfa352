/*
 * Compares the hash functions with fixed results, and the hash of a segmented buffer with that of
 * the same bytes in one vector.
 */
#include <gtest/gtest.h>

#include "sdk/core/hashing/digests.h"
#include "sdk/core/hashing/murmur_hash.h"
#include "sdk/serialization/io/io_buffer.h"

namespace Vantor {
namespace {

using MurmurHash::MurmurHash2;

TEST(MurmurHash, MatchesThePublishedAlgorithmExceptForEmptyInput) {
    // Empty input gives 0 even with seed 5. The other rows leave one, two, three and no bytes
    // after the four-byte blocks.
    const std::tuple<std::string, uint32_t, uint32_t> cases[] = {
        {"", 5, 0},
        {"a", 0x0, 0x92685F5E},
        {"ab", 0x1, 0x64E150EE},
        {"abc", 0xC58F1A7B, 0x727FC2BE},
        {"abcd", 0x0, 0x26873021},
        {"The quick brown fox", 0xC58F1A7B, 0xE6C38A16},
    };
    for (const auto& [text, seed, hash] : cases) {
        EXPECT_EQ(MurmurHash2(std::vector<uint8_t>(text.begin(), text.end()), seed), hash) << text;
    }
}

TEST(MurmurHash, CarriesBlocksAcrossSegments) {
    // The 25 bytes make six four-byte blocks and a tail of one. The second block takes two bytes
    // from the fourth segment, one from the fifth and one from the sixth.
    const std::vector<int> segmentSizes = {1, 3, 0, 2, 1, 11, 6, 1};
    SegmentedIOBuffer buffer(32);
    std::vector<uint8_t> whole;
    EXPECT_EQ(MurmurHash2(buffer, 9), 0u);

    buffer.BeginWrite();
    for (int index = 0; index < std::ssize(segmentSizes); ++index) {
        if (buffer.NumSegments() == index) buffer.ExpandCapacity(32);
        for (uint8_t& byte : buffer.GetSegment(index).Buffer.first(segmentSizes[index])) {
            whole.push_back(byte = static_cast<uint8_t>(200 + whole.size()));
        }
        buffer.FlushSegment(index, segmentSizes[index]);
    }
    buffer.EndWrite();

    EXPECT_EQ(MurmurHash2(buffer, 9), MurmurHash2(whole, 9));
}

TEST(Digests, MatchTheirStandardVectors) {
    EXPECT_EQ(ComputeSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ComputeSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ComputeMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace Vantor
