/*
 * Decodes wire primitives through a window, from `_cursor` to `_limit`, onto the current segment
 * or array. Operations work inside the window while it has enough bytes; otherwise they go byte by
 * byte or chunk by chunk through RequireMoreInput, which opens the next segment or throws. A
 * reader on an IOBuffer holds that buffer's read open from construction until Dispose, so it
 * cannot be written meanwhile. Lengths found in the input are checked before memory is allocated
 * for them.
 */
#include "sdk/serialization/io/io_reader.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/io/io_buffer.h"

namespace Vantor {
namespace {

int32_t CheckedLength(std::span<const uint8_t> bytes) {
    if (bytes.size() > std::numeric_limits<int32_t>::max()) throw ArgumentException("The input is too long.", "bytes");
    return static_cast<int32_t>(bytes.size());
}

/// Whether the last character has fewer bytes than its first byte announces.
bool EndsInsideCharacter(std::string_view text) {
    // Walks back over continuation bytes, which have one leading 1 bit, to the byte that starts
    // the character. For a text ending in E2 82, the second step finds E2, which announces three
    // bytes while two are present, so the answer is true.
    for (size_t present = 1; present <= text.size(); ++present) {
        const int announced = std::countl_one(static_cast<uint8_t>(text[text.size() - present]));
        const bool isContinuationByte = announced == 1;
        if (!isContinuationByte) return static_cast<size_t>(announced) > present;
    }
    return false;
}

/// A shortcut for a well-formed varint well before `limit`, which moves the cursor once and not for every byte.
template <typename Unsigned>
bool TryDecodeVarUInt(const uint8_t*& cursor, const uint8_t* limit, Unsigned& value) {
    using namespace ByteEncoding;
    const uint8_t* const bytes = cursor;
    // With room for the longest encoding, the loop needs no bounds checks. Near the end of a
    // segment the caller falls back to TryReadVarUnsigned.
    if (static_cast<size_t>(limit - bytes) < MaxVarIntSize<Unsigned>) return false;

    Unsigned decoded = 0;
#pragma GCC unroll 10
    for (size_t index = 0; index < MaxVarIntSize<Unsigned>; ++index) {
        // Low groups come first: AC 02 gives 44, then 2 << 7 = 256, together 300.
        decoded |= static_cast<Unsigned>(bytes[index] & VarIntPayload) << (index * VarIntBitsPerByte);
        if (bytes[index] >= VarIntContinues) continue;
        cursor = bytes + index + 1;
        value = decoded;
        return true;
    }
    // Cursor and value are still untouched here, so the slow path can start over from the first
    // byte.
    return false;
}

template <typename Float>
Float ReadLittleEndian(IOReader& reader) {
    uint8_t bytes[sizeof(Float)];
    reader.ReadBytes(bytes);
    // The bytes are used in memory order, which is right because byte_encoding.h asserts a
    // little-endian platform.
    return std::bit_cast<Float>(bytes);
}

} // namespace

IOReader::IOReader(std::span<const uint8_t> bytes) : IOReader(bytes, 0, CheckedLength(bytes)) {}

IOReader::IOReader(std::span<const uint8_t> bytes, int32_t offset, int32_t size) {
    const int32_t length = CheckedLength(bytes);
    if (offset < 0 || offset > length) throw ArgumentOutOfRangeException("The offset is outside the array.", "offset");
    // Compared by subtraction, since `offset + size` could overflow.
    if (size < 0 || size > length - offset) throw ArgumentOutOfRangeException("The size exceeds the array.", "size");
    _segmentStart = bytes.data();
    _cursor = _segmentStart + offset;
    _limit = _cursor + size;
    // The end is an index into the whole array, to match Offset. With offset 10 and size 5 it is
    // 15, so Remaining starts at 5.
    _totalLength = offset + size;
}

IOReader::IOReader(const IOBuffer& buffer) : _buffer(&buffer), _totalLength(buffer.Count()) {
    buffer.BeginRead();
    OpenSegment(0);
}

IOReader::IOReader(IOReader&& other) noexcept
    : _cursor(other._cursor),
      _limit(other._limit),
      _segmentStart(other._segmentStart),
      _buffer(std::exchange(other._buffer, nullptr)),
      _segmentIndex(other._segmentIndex),
      _sizeOfEarlierSegments(other._sizeOfEarlierSegments),
      _totalLength(other._totalLength),
      _isDisposed(other._isDisposed) {
    // `_buffer` has already been taken, so this does not end the read that the new reader now
    // owns.
    other.Dispose();
}

void IOReader::Dispose() noexcept {
    if (_buffer) std::exchange(_buffer, nullptr)->EndRead();
    // An empty window sends the inline fast paths to RequireMoreInput, which then reports the
    // disposal. They need no check of their own.
    _cursor = _limit = _segmentStart = nullptr;
    _isDisposed = true;
}

void IOReader::Seek(int32_t targetOffset) {
    RequireOpen();
    if (_buffer) OpenSegment(0);
    // Offsets count from the first byte, so seeking restarts there and skips forward, segment by
    // segment. For an array this is the start of the whole array, even if the reader was given
    // only a part.
    _cursor = _segmentStart;
    _sizeOfEarlierSegments = 0;
    SkipBytes(targetOffset);
}

void IOReader::SkipBytes(int32_t numBytes) {
    RequireOpen();
    if (numBytes < 0) throw ArgumentException(Format("Invalid numBytes value {0}", numBytes), "numBytes");
    // Skipping zero bytes succeeds even at the end of the input, as the loop never asks for more.
    for (auto wanted = static_cast<size_t>(numBytes); wanted > 0;) {
        RequireMoreInput("SkipBytes(): going past end-of-buffer");
        const size_t chunk = std::min(wanted, Available());
        _cursor += chunk;
        wanted -= chunk;
    }
}

void IOReader::ReadBytes(std::span<uint8_t> destination) {
    RequireOpen();
    while (!destination.empty()) {
        RequireMoreInput("ReadAll(): reading past end-of-buffer");
        const size_t chunk = std::min(destination.size(), Available());
        std::copy_n(_cursor, chunk, destination.data());
        _cursor += chunk;
        destination = destination.subspan(chunk);
    }
}

uint32_t IOReader::ReadMultiByteVarUInt() {
    uint32_t value = 0;
    if (TryDecodeVarUInt(_cursor, _limit, value)) return value;
    if (TryReadVarUnsigned(value)) return value;
    // Failure means that exactly five bytes were consumed, so stepping back by five gives the
    // offset where the varint began.
    const int32_t start = Offset() - static_cast<int32_t>(ByteEncoding::MaxVarIntSize<uint32_t>);
    throw IODecodingError(Format("Invalid varint found in IOBuffer (at offset {0})", start));
}

uint64_t IOReader::ReadMultiByteVarULong() {
    uint64_t value = 0;
    if (TryDecodeVarUInt(_cursor, _limit, value)) return value;
    if (TryReadVarUnsigned(value)) return value;
    throw IODecodingError(Format("Invalid varlong found in IOBuffer (at offset {0})", Offset()));
}

float IOReader::ReadFloat() {
    return ReadLittleEndian<float>(*this);
}

double IOReader::ReadDouble() {
    return ReadLittleEndian<double>(*this);
}

std::optional<std::string> IOReader::ReadString(int32_t maxSize) {
    // Copies the view at once, before another read can invalidate it; null stays null.
    return std::optional<std::string>(ReadStringView(maxSize));
}

std::optional<std::string_view> IOReader::ReadStringView(int32_t maxSize) {
    const int32_t size = ReadVarInt();
    // Lengths are zigzag encoded, so null is the single byte 01. An empty string has length 0 and
    // is not null.
    if (size == ByteEncoding::NullLength) return std::nullopt;
    if (size < 0) throw IODecodingError(Format("Invalid String size: {0}", size));
    if (size > maxSize) throw IODecodingError(Format("String size too large: {0} (max={1})", size, maxSize));

    std::string_view text;
    if (static_cast<size_t>(size) <= Available()) [[likely]] {
        // Within one segment the view points straight into the input, without a copy.
        text = {reinterpret_cast<const char*>(_cursor), static_cast<size_t>(size)};
        _cursor += size;
    } else {
        text = ReadSplitString(size);
    }
    if (!ByteEncoding::IsAscii(text) && !IsValidUtf8(text)) {
        throw IODecodingError(EndsInsideCharacter(text) ? "ReadString(): string did not terminate properly"
                                                        : "ReadString(): string is not valid UTF-8");
    }
    return text;
}

std::string_view IOReader::ReadSplitString(int32_t size) {
    // Checked before the resize, so a false length cannot cause a large allocation.
    if (size > Remaining()) {
        throw IODecodingError(
            Format("String size larger than remaining input: size={0}, remaining={1})", size, Remaining()));
    }
    // The storage is reused, so the next split string overwrites what an earlier view showed.
    _splitString.resize(static_cast<size_t>(size));
    ReadBytes({reinterpret_cast<uint8_t*>(_splitString.data()), _splitString.size()});
    return _splitString;
}

std::optional<std::vector<uint8_t>> IOReader::ReadByteString(int32_t maxLength) {
    const int32_t length = ReadVarInt();
    if (length < 0) return std::nullopt;
    if (length > Remaining()) {
        throw IODecodingError(
            Format("Byte array larger than remaining input: length={0}, remaining={1})", length, Remaining()));
    }
    if (length > maxLength) {
        throw IODecodingError(Format("Deserialized byte array too large: {0} (max={1})", length, maxLength));
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    ReadBytes(bytes);
    return bytes;
}

void IOReader::ThrowDisposed() {
    throw ObjectDisposedException("IOReader");
}

void IOReader::OpenSegment(int32_t segmentIndex) {
    // Leaves `_sizeOfEarlierSegments` alone; whoever changes segment must set it, or Offset goes
    // wrong.
    const std::span<const uint8_t> used = _buffer->GetSegment(segmentIndex).Used();
    _segmentIndex = segmentIndex;
    _segmentStart = _cursor = used.data();
    _limit = used.data() + used.size();
}

void IOReader::RequireMoreInput(const char* message) {
    RequireOpen();
    // A loop, because the next segment may be empty too.
    while (_cursor == _limit) {
        if (!_buffer || _segmentIndex + 1 == _buffer->NumSegments()) throw IODecodingError(message);
        // Must come before OpenSegment, which moves the cursor. At the end of a segment, Offset is
        // the size of everything up to here: after two full segments of 4096 bytes it is 8192.
        _sizeOfEarlierSegments = Offset();
        OpenSegment(_segmentIndex + 1);
    }
}

} // namespace Vantor
