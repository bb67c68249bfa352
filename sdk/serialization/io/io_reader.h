// Reads the primitives of the wire format from an array or an IOBuffer, which must outlive the reader. Malformed input
// throws IODecodingError, after which the position means nothing.
//
// The common case of each operation is inline; segment changes, the end of the input and use after disposal all look
// like an exhausted segment.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/core/math/fixed_point_fwd.h"
#include "sdk/serialization/io/byte_encoding.h"

namespace Vantor {

class IOBuffer;
struct UInt128;

VANT_EXCEPTION(IODecodingError, Exception);

class IOReader {
public:
    explicit IOReader(std::span<const uint8_t> bytes);
    /// Reads a part of `bytes`. Offsets stay indices into the whole array, and Seek can reach the bytes before it.
    IOReader(std::span<const uint8_t> bytes, int32_t offset, int32_t size);
    explicit IOReader(const IOBuffer& buffer);
    explicit IOReader(std::vector<uint8_t>&&) = delete;
    /// Leaves `other` disposed.
    IOReader(IOReader&& other) noexcept;
    ~IOReader() { Dispose(); }

    /// Ends the read of the buffer. Every later operation throws ObjectDisposedException.
    void Dispose() noexcept;

    int32_t Offset() const {
        RequireOpen();
        return _sizeOfEarlierSegments + static_cast<int32_t>(_cursor - _segmentStart);
    }
    int32_t Remaining() const { return _totalLength - Offset(); }
    bool IsFinished() const { return Remaining() == 0; }

    void Seek(int32_t targetOffset);
    void SkipBytes(int32_t numBytes);

    uint8_t PeekByte() {
        if (_cursor == _limit) [[unlikely]]
            RequireMoreInput("ReadByte(): reading past end-of-buffer");
        return *_cursor;
    }
    uint8_t ReadByte() {
        const uint8_t byte = PeekByte();
        ++_cursor;
        return byte;
    }
    /// Fills all of `destination`.
    void ReadBytes(std::span<uint8_t> destination);

    /// Consumes `expected` if it comes next. A shortcut only: it may also answer false at the end of a segment.
    template <size_t Size>
    bool TryConsume(const uint8_t (&expected)[Size]) {
        if (Available() < Size || std::memcmp(_cursor, expected, Size) != 0) return false;
        _cursor += Size;
        return true;
    }

    uint32_t ReadVarUInt() { return NextIsSingleByteVarInt() ? *_cursor++ : ReadMultiByteVarUInt(); }
    uint64_t ReadVarULong() { return NextIsSingleByteVarInt() ? *_cursor++ : ReadMultiByteVarULong(); }
    UInt128 ReadVarUInt128();
    int32_t ReadVarInt() { return ByteEncoding::UnZigZag(ReadVarUInt()); }
    int64_t ReadVarLong() { return ByteEncoding::UnZigZag(ReadVarULong()); }

    int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
    uint32_t ReadUInt32() { return ReadBigEndian<uint32_t>(); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadUInt64()); }
    uint64_t ReadUInt64() { return ReadBigEndian<uint64_t>(); }
    UInt128 ReadUInt128();
    F32 ReadF32();
    F32Vec2 ReadF32Vec2();
    F32Vec3 ReadF32Vec3();
    F64 ReadF64();
    F64Vec2 ReadF64Vec2();
    F64Vec3 ReadF64Vec3();
    float ReadFloat();
    double ReadDouble();

    /// Strictly UTF-8. Only the length -1 is null.
    std::optional<std::string> ReadString(int32_t maxSize);
    /// As ReadString, without the copy: the view is valid until the next read.
    std::optional<std::string_view> ReadStringView(int32_t maxSize);
    /// Any negative length is null.
    std::optional<std::vector<uint8_t>> ReadByteString(int32_t maxLength);

private:
    size_t Available() const { return static_cast<size_t>(_limit - _cursor); }
    bool NextIsSingleByteVarInt() const { return _cursor != _limit && *_cursor < ByteEncoding::VarIntContinues; }

    void RequireOpen() const {
        if (_isDisposed) [[unlikely]]
            ThrowDisposed();
    }

    template <typename Unsigned>
    Unsigned ReadBigEndian() {
        Unsigned value = 0;
        if (Available() >= sizeof value) [[likely]] {
            std::memcpy(&value, _cursor, sizeof value);
            _cursor += sizeof value;
            return ByteEncoding::SwapBytes(value);
        }
        for (size_t index = 0; index < sizeof value; ++index) value = value << 8 | ReadByte();
        return value;
    }

    /// False when the varint is too long for the type. Surplus bits of the last byte are dropped.
    template <typename Unsigned>
    bool TryReadVarUnsigned(Unsigned& value) {
        using namespace ByteEncoding;
        for (size_t index = 0; index < MaxVarIntSize<Unsigned>; ++index) {
            const uint8_t byte = ReadByte();
            value |= static_cast<Unsigned>(byte & VarIntPayload) << (index * VarIntBitsPerByte);
            if (byte < VarIntContinues) return true;
        }
        return false;
    }

    uint32_t ReadMultiByteVarUInt();
    uint64_t ReadMultiByteVarULong();
    std::string_view ReadSplitString(int32_t size);

    [[noreturn]] static void ThrowDisposed();
    void OpenSegment(int32_t segmentIndex);
    /// Moves on to a segment with unread bytes, or throws `message`.
    void RequireMoreInput(const char* message);

    const uint8_t* _cursor = nullptr;
    const uint8_t* _limit = nullptr;
    const uint8_t* _segmentStart = nullptr;
    const IOBuffer* _buffer = nullptr; // null when reading an array
    int32_t _segmentIndex = 0;
    int32_t _sizeOfEarlierSegments = 0;
    int32_t _totalLength = 0;
    bool _isDisposed = false;
    std::string _splitString; // the last string that crossed a segment boundary
};

} // namespace Vantor
