// Raw deflate (RFC 1951, no header or trailer) for large payloads. A cap on the decompressed size stops a small
// hostile payload before it has been expanded.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/serialization/compression/compression_algorithm.h"

namespace Vantor {

VANT_EXCEPTION(DecompressionSizeLimitExceeded, Exception);

namespace CompressUtil {

/// Any negative maximum means this.
constexpr int32_t NoSizeLimit = -1;

std::vector<uint8_t> DeflateCompress(std::span<const uint8_t> input);

/// Corrupt or truncated input throws InvalidDataException.
std::vector<uint8_t> DeflateDecompress(std::span<const uint8_t> compressed, int32_t maxDecompressedSize = NoSizeLimit);
/// Inflates a part of `compressed`; a negative length reaches to its end.
std::vector<uint8_t> DeflateDecompress(std::span<const uint8_t> compressed, int32_t offset, int32_t length,
                                       int32_t maxDecompressedSize);

/// With `None`, the payload itself is handed back.
std::vector<uint8_t> Decompress(std::vector<uint8_t> payload, CompressionAlgorithm algorithm,
                                int32_t maxDecompressedSize = NoSizeLimit);

bool IsSupportedForDecompression(CompressionAlgorithm algorithm);
CompressionAlgorithmSet GetSupportedDecompressionAlgorithms();

} // namespace CompressUtil
} // namespace Vantor
