/*
 * Compresses and inflates raw deflate data in memory, with an optional cap on the inflated size.
 * Decompression pulls blocks: ReadToEnd asks for a chunk, an optional LimitedReadStream counts it,
 * and DeflateStream inflates just enough to fill it, so a result over the cap is caught while it
 * is still being produced. Compression needs no such care and runs in one call. Decompress picks
 * the route by algorithm.
 */
#include "sdk/serialization/compression/compress_util.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>
#include <utility>

#include "sdk/core/text/format.h"
#include "sdk/serialization/compression/limited_read_stream.h"

namespace Vantor::CompressUtil {
namespace {

/// A negative window size is how zlib is asked for the raw format.
constexpr int RawWindowBits = -MAX_WBITS;
// deflateInit2 has no default arguments, so zlib's usual level has to be spelled out.
constexpr int DefaultMemoryLevel = 8;
// This much stands on the stack in ReadToEnd, and it is also the most that is inflated between two
// checks of the limit.
constexpr size_t ChunkSize = 16 * 1024;

// The stream keeps a pointer and copies nothing, so the input must outlive every call on the
// stream.
void SetInput(z_stream& stream, std::span<const uint8_t> input) {
    // zlib counts input in a 32-bit field; this check keeps the cast below from cutting the length
    // short.
    if (!std::in_range<int32_t>(input.size())) throw ArgumentException("The input is too long.", "input");
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
}

/// Inflates only as much as is asked of it, a block at a time.
class DeflateStream final : public std::streambuf {
public:
    // Some compressors turn empty input into no bytes at all rather than an empty block.
    explicit DeflateStream(std::span<const uint8_t> compressed) : _hasEnded(compressed.empty()) {
        // zlib reads the input fields during inflateInit2, so they are set first.
        SetInput(_stream, compressed);
        if (inflateInit2(&_stream, RawWindowBits) != Z_OK) throw std::bad_alloc();
    }
    // zlib's state points back at its z_stream, and a copy would also free that state twice.
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
    ~DeflateStream() override { inflateEnd(&_stream); }

protected:
    // Gives fewer bytes than asked only at the end of the data. Underflow is not overridden, so
    // single-character reads would see an end at once: read this stream through sgetn.
    std::streamsize xsgetn(char* destination, std::streamsize count) override {
        _stream.next_out = reinterpret_cast<Bytef*>(destination);
        _stream.avail_out = static_cast<uInt>(count);
        // One inflate call may stop before the output is full, so it is repeated. Once the end is
        // seen, inflate is not called again and later reads give 0.
        while (_stream.avail_out > 0 && !_hasEnded) {
            const int status = inflate(&_stream, Z_NO_FLUSH);
            _hasEnded = status == Z_STREAM_END;
            // Input that runs out before the final block leaves inflate unable to go on. It then
            // reports an error without a message, hence the fallback text.
            if (status != Z_OK && !_hasEnded) {
                throw InvalidDataException(
                    Format("The deflate stream is corrupt: {0}", _stream.msg ? _stream.msg : "it ends too early"));
            }
        }
        return count - _stream.avail_out;
    }

private:
    z_stream _stream{};
    bool _hasEnded;
};

// A result of 20000 bytes arrives as 16384, then 3616, then 0, which ends the loop. An exception
// from the stream drops what was gathered.
std::vector<uint8_t> ReadToEnd(std::streambuf& stream) {
    std::vector<uint8_t> bytes;
    std::array<char, ChunkSize> chunk;
    while (const std::streamsize received = stream.sgetn(chunk.data(), chunk.size())) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + received);
    }
    return bytes;
}

} // namespace

std::vector<uint8_t> DeflateCompress(std::span<const uint8_t> input) {
    z_stream stream{};
    SetInput(stream, input);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Made only after the init has succeeded, so that each later exit, by return or throw, frees
    // zlib's state.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> endOnExit(&stream, deflateEnd);

    // The bound depends on the settings given above, so it is asked for after the init. It leaves
    // room for a single Z_FINISH call to write everything.
    std::vector<uint8_t> output(deflateBound(&stream, stream.avail_in));
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw InvalidOperationException("Deflating did not finish.");
    // The bound is usually larger than the result; total_out is what was really written.
    output.resize(stream.total_out);
    return output;
}

std::vector<uint8_t> DeflateDecompress(std::span<const uint8_t> compressed, int32_t maxDecompressedSize) {
    DeflateStream inflated(compressed);
    // Zero is a real limit that admits only an empty result; just negative values lift it.
    if (maxDecompressedSize < 0) return ReadToEnd(inflated);

    try {
        LimitedReadStream limited(inflated, maxDecompressedSize);
        return ReadToEnd(limited);
    } catch (const LimitedReadStream::LimitExceededException&) {
        // Callers see one exception type for the cap, with the stream's own exception kept as its
        // cause. InvalidDataException is not caught here and passes through.
        throw DecompressionSizeLimitExceeded(
            Format("Deflate-decompressed size exceeds the limit of {0}", maxDecompressedSize),
            std::current_exception());
    }
}

std::vector<uint8_t> DeflateDecompress(std::span<const uint8_t> compressed, int32_t offset, int32_t length,
                                       int32_t maxDecompressedSize) {
    // An offset equal to the size is allowed and leaves an empty rest, which inflates to nothing.
    if (offset < 0 || std::cmp_greater(offset, compressed.size())) {
        throw ArgumentOutOfRangeException("The offset is outside the array.", "offset");
    }
    const std::span<const uint8_t> rest = compressed.subspan(static_cast<size_t>(offset));
    // A plain comparison would turn -1 into a huge unsigned number; cmp_greater lets it pass as
    // negative. With 10 bytes and offset 4, length -1 takes 6 bytes and length 7 throws.
    if (std::cmp_greater(length, rest.size())) {
        throw ArgumentOutOfRangeException("The length exceeds the array.", "length");
    }
    return DeflateDecompress(length < 0 ? rest : rest.first(static_cast<size_t>(length)), maxDecompressedSize);
}

std::vector<uint8_t> Decompress(std::vector<uint8_t> payload, CompressionAlgorithm algorithm,
                                int32_t maxDecompressedSize) {
    switch (algorithm) {
        case CompressionAlgorithm::None:
            // Nothing is expanded here, but the cap still holds; a payload of exactly the maximum
            // passes.
            if (maxDecompressedSize >= 0 && std::cmp_greater(payload.size(), maxDecompressedSize)) {
                throw DecompressionSizeLimitExceeded(
                    Format("None-compressed payload has length {0}, larger than maximum {1}", payload.size(),
                           maxDecompressedSize));
            }
            return payload;
        case CompressionAlgorithm::Deflate: return DeflateDecompress(payload, maxDecompressedSize);
    }
    throw InvalidOperationException(Format("Invalid CompressionAlgorithm {0}", algorithm));
}

// Must agree with the switch in Decompress.
bool IsSupportedForDecompression(CompressionAlgorithm algorithm) {
    return algorithm == CompressionAlgorithm::None || algorithm == CompressionAlgorithm::Deflate;
}

// None is left out because Add throws for it, although IsSupportedForDecompression accepts it.
CompressionAlgorithmSet GetSupportedDecompressionAlgorithms() {
    CompressionAlgorithmSet supported;
    supported.Add(CompressionAlgorithm::Deflate);
    return supported;
}

} // namespace Vantor::CompressUtil
