/*
 * Checks that payloads compress to raw deflate, unpack within a size limit and are refused when
 * the data, slice or algorithm is wrong. Hand-built deflate bytes cover slicing and damaged input,
 * and a compressible payload covers the limit. The set of supported algorithms is compared by its
 * serialized bytes and by its lookups. The byte-counting stream is tested on its own, with a limit
 * below the length of its source.
 */
#include "sdk/serialization/compression/compress_util.h"

#include <gmock/gmock.h>

#include <sstream>

#include "sdk/serialization/compression/limited_read_stream.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using namespace CompressUtil;
using testing::StrEq;
using testing::ThrowsMessage;
using Bytes = std::vector<uint8_t>;

VANT_USE_TYPES([](TypeList& types) { types.Add<CompressionAlgorithmSet>(); });

TEST(CompressUtil, SpeaksRawDeflate) {
    // Between the two 0xEE bytes lies one final stored block: 0x01, length 2, its complement
    // 0xFFFD, then the two characters. From offset 1 that is 7 bytes; a length of -1 takes the
    // rest, and the byte after the final block is ignored.
    const Bytes paddedStoredBlock = {0xEE, 0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i', 0xEE};
    EXPECT_EQ(DeflateDecompress(paddedStoredBlock, 1, 7, NoSizeLimit), (Bytes{'h', 'i'}));
    EXPECT_EQ(DeflateDecompress(paddedStoredBlock, 1, -1, NoSizeLimit), (Bytes{'h', 'i'}));
    EXPECT_EQ(DeflateCompress({}), (Bytes{0x03, 0x00}));

    EXPECT_THROW(DeflateDecompress(paddedStoredBlock, 1, 6, NoSizeLimit), InvalidDataException);
    // Read from offset 0, the padding byte 0xEE is taken as a block header whose type bits are 11,
    // which deflate reserves. A length of 9 from offset 1 would end at 10 in a 9-byte array.
    EXPECT_THROW(DeflateDecompress(paddedStoredBlock), InvalidDataException);
    EXPECT_THROW(DeflateDecompress(paddedStoredBlock, 1, 9, NoSizeLimit), ArgumentOutOfRangeException);
}

TEST(CompressUtil, AcceptsExactlyTheMaximumSize) {
    const Bytes original(100'000, 7);
    const Bytes compressed = DeflateCompress(original);

    EXPECT_EQ(Decompress(compressed, CompressionAlgorithm::Deflate, 100'000), original);
    // The limit is inclusive and applies to the unpacked size, however small the compressed input
    // is.
    EXPECT_THAT(
        [&] { Decompress(compressed, CompressionAlgorithm::Deflate, 99'999); },
        ThrowsMessage<DecompressionSizeLimitExceeded>(StrEq("Deflate-decompressed size exceeds the limit of 99999")));

    EXPECT_EQ(Decompress(Bytes(10), CompressionAlgorithm::None, 10), Bytes(10));
    EXPECT_THAT([] { Decompress(Bytes(10), CompressionAlgorithm::None, 9); },
                ThrowsMessage<DecompressionSizeLimitExceeded>(
                    StrEq("None-compressed payload has length 10, larger than maximum 9")));
}

TEST(CompressUtil, KnowsOnlyDeflate) {
    const CompressionAlgorithm unknown{2};
    const CompressionAlgorithmSet supported = GetSupportedDecompressionAlgorithms();
    EXPECT_EQ(VantSerialization::SerializeTagged(supported, {}), (Bytes{0x10, 0x02, 0x02, 0x01, 0x11}));
    EXPECT_TRUE(supported.Contains(CompressionAlgorithm::Deflate));
    EXPECT_FALSE(supported.Contains(unknown));
    EXPECT_FALSE(IsSupportedForDecompression(unknown));
    // Values outside the range a set can hold throw, while 2 is in range but absent and gives
    // false.
    EXPECT_THROW(supported.Contains(CompressionAlgorithm::None), ArgumentOutOfRangeException);
    EXPECT_THROW(supported.Contains(CompressionAlgorithm{33}), ArgumentOutOfRangeException);
    EXPECT_THAT([&] { Decompress({}, unknown); },
                ThrowsMessage<InvalidOperationException>(StrEq("Invalid CompressionAlgorithm 2")));
}

TEST(LimitedReadStream, CountsPeekedAndBulkReadsOnce) {
    std::stringbuf source("abcd");
    LimitedReadStream limited(source, 3);
    std::string received(3, ' ');
    // The peek must not use up the limit: if it counted, the next three bytes would make four and
    // throw too early.
    EXPECT_EQ(limited.sgetc(), 'a');
    EXPECT_EQ(limited.sgetn(received.data(), 3), 3);
    EXPECT_EQ(received, "abc");
    EXPECT_THROW(limited.sbumpc(), LimitedReadStream::LimitExceededException);
}

} // namespace
} // namespace Vantor
