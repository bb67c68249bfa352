// Writes the primitives of the wire format into an IOBuffer. The buffer holds exactly the written bytes once the
// writer is disposed or destroyed.
//
// The whole player is written after every action, so the common case of each operation is inline: one comparison and
// a store through a raw cursor. Segment changes, growth and use after disposal all look like a full segment.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "sdk/core/math/fixed_point_fwd.h"
#include "sdk/serialization/io/byte_encoding.h"

namespace Vantor {

class IOBuffer;
struct UInt128;

class IOWriter {
public:
    enum class Mode {
        WriteNew, // the buffer must be empty
        Append,
        Truncate,
    };

    explicit IOWriter(IOBuffer& buffer, Mode mode = Mode::WriteNew);
    /// Leaves `other` disposed.
    IOWriter(IOWriter&& other) noexcept;
    ~IOWriter() { Dispose(); }

    /// Flushes and ends the write. Every later operation throws ObjectDisposedException.
    void Dispose() noexcept;
    /// Makes the buffer's count include what has been written so far.
    void Flush();
    int32_t Offset() const;

    /// Writes several small values behind a single check for room. `encode(uint8_t* out)` stores at most `MaxSize`
    /// bytes, usually with the ByteEncoding functions, and returns the position after them.
    template <size_t MaxSize, typename Encode>
    [[gnu::always_inline]] void WriteBounded(Encode encode) {
        if (Room() >= MaxSize) [[likely]] {
            _cursor = encode(_cursor);
        } else {
            WriteThroughScratch<MaxSize>(encode);
        }
    }

    void WriteByte(uint8_t value) { WriteLittleEndian(value); }
    void WriteBytes(std::span<const uint8_t> bytes);

    void WriteVarUInt(uint32_t value) { WriteVarUnsigned(value); }
    void WriteVarULong(uint64_t value) { WriteVarUnsigned(value); }
    void WriteVarUInt128(UInt128 value);
    void WriteVarInt(int32_t value) { WriteVarUnsigned(ByteEncoding::ZigZag(value)); }
    void WriteVarLong(int64_t value) { WriteVarUnsigned(ByteEncoding::ZigZag(value)); }

    // Fixed-width integers and fixed-point numbers are big-endian.
    void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
    void WriteUInt32(uint32_t value) { WriteLittleEndian(ByteEncoding::SwapBytes(value)); }
    void WriteInt64(int64_t value) { WriteUInt64(static_cast<uint64_t>(value)); }
    void WriteUInt64(uint64_t value) { WriteLittleEndian(ByteEncoding::SwapBytes(value)); }
    void WriteUInt128(UInt128 value);
    void WriteF32(F32 value);
    void WriteF32Vec2(F32Vec2 value);
    void WriteF32Vec3(F32Vec3 value);
    void WriteF64(F64 value);
    void WriteF64Vec2(F64Vec2 value);
    void WriteF64Vec3(F64Vec3 value);

    // Floats, unlike everything else, are little-endian.
    void WriteFloat(float value) { WriteLittleEndian(value); }
    void WriteDouble(double value) { WriteLittleEndian(value); }

    /// The free bytes after the cursor in the current segment, for a caller that writes them directly and then says
    /// with `Advance` how far it got. They may be few, even none.
    std::span<uint8_t> FreeSpace() {
        RequireOpen();
        return {_cursor, _limit};
    }
    /// Moves the cursor to `end`, which lies within `FreeSpace()`.
    void Advance(uint8_t* end) { _cursor = end; }

    /// Bytes that are not UTF-8 become U+FFFD, since no reader would accept them.
    void WriteString(std::string_view text);
    void WriteString(std::nullopt_t) { WriteVarInt(ByteEncoding::NullLength); }
    void WriteByteString(std::span<const uint8_t> bytes);
    void WriteByteString(std::nullopt_t) { WriteVarInt(ByteEncoding::NullLength); }

private:
    size_t Room() const { return static_cast<size_t>(_limit - _cursor); }
    int32_t UsedInSegment() const { return static_cast<int32_t>(_cursor - _segmentStart); }

    template <size_t MaxSize, typename Encode>
    [[gnu::noinline, gnu::cold]] void WriteThroughScratch(Encode encode) {
        uint8_t scratch[MaxSize];
        WriteBytes({scratch, encode(scratch)});
    }

    template <typename Unsigned>
    void WriteVarUnsigned(Unsigned value) {
        WriteBounded<ByteEncoding::MaxVarIntSize<Unsigned>>(
            [value](uint8_t* out) { return ByteEncoding::PutVarUInt(out, value); });
    }

    template <typename Value>
    void WriteLittleEndian(Value value) {
        WriteBounded<sizeof value>([value](uint8_t* out) { return ByteEncoding::PutLittleEndian(out, value); });
    }

    void RequireOpen() const;
    void OpenSegment(int32_t segmentIndex);
    void MakeRoom(size_t wanted);

    uint8_t* _cursor = nullptr;
    uint8_t* _limit = nullptr;
    uint8_t* _segmentStart = nullptr;
    IOBuffer* _buffer = nullptr; // null once disposed
    int32_t _segmentIndex = 0;
    int32_t _sizeOfEarlierSegments = 0;
};

} // namespace Vantor
