// A buffer in front of an `IOWriter`: the writer's own segment where that has room enough, else a small array of its
// own. Its cursor is passed from function to function instead of being kept in an object, because a cursor in memory
// has to be stored and loaded again around every byte that is written.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "sdk/serialization/io/io_writer.h"

namespace Vantor {

class StagedOutput {
public:
    using Cursor = uint8_t*;

    /// How much may be stored after `MakeRoom`.
    static constexpr size_t Room = 320;
    static constexpr size_t MaxStagedText = 96;

    explicit StagedOutput(IOWriter& writer) : _writer(writer) {}

    Cursor Start() { return Acquire(); }

    [[gnu::always_inline]] Cursor MakeRoom(Cursor out) { return IsShortOfRoom(out) ? Flush(out) : out; }
    /// Whether `MakeRoom` would flush.
    [[gnu::always_inline]] bool IsShortOfRoom(Cursor out) const { return out > _roomEnd; }

    /// Hands what was written to the writer.
    [[gnu::noinline]] Cursor Flush(Cursor out) {
        Commit(out);
        return Acquire();
    }

    /// For what is too rare or too long to be staged: `write` gets the writer itself.
    template <class Write>
    Cursor Bypass(Cursor out, Write write) {
        Commit(out);
        write(_writer);
        return Acquire();
    }

    /// Most texts are short and ASCII, and are copied in line.
    [[gnu::always_inline]] Cursor PutString(Cursor out, std::string_view text) {
        if (text.size() <= MaxStagedText) [[likely]] {
            const Cursor start = PutNumber(out, static_cast<int32_t>(text.size()));
            if (CopyAscii(start, text)) [[likely]]
                return start + text.size();
        }
        return PutAnyString(out, text);
    }

    [[gnu::noinline]] Cursor PutAnyString(Cursor out, std::string_view text) {
        return Bypass(out, [text](IOWriter& writer) { writer.WriteString(text); });
    }

    /// A varint, zigzag for a signed type. It may scribble on the eight bytes after it.
    template <class Integer>
    [[gnu::always_inline]] static Cursor PutNumber(Cursor out, Integer value) {
        if constexpr (std::is_signed_v<Integer>) {
            return PutVarUInt(out, ByteEncoding::ZigZag(value));
        } else {
            return PutVarUInt(out, value);
        }
    }

private:
    static constexpr size_t Capacity = 4096;
    /// Less free space in the writer's segment is not worth a flush for each `Room`.
    static constexpr size_t MinDirectSpace = 4 * Room;
    static constexpr uint64_t HighBits = 0x8080808080808080;

    Cursor Acquire() {
        const std::span<uint8_t> free = _writer.FreeSpace();
        _isDirect = free.size() >= MinDirectSpace;
        _start = _isDirect ? free.data() : _bytes;
        // Values may scribble up to the end.
        const Cursor end = _isDirect ? free.data() + free.size() : _bytes + Capacity;
        _roomEnd = end - Room;
        return _start;
    }

    void Commit(Cursor out) {
        if (_isDirect) {
            _writer.Advance(out);
        } else {
            _writer.WriteBytes({_start, out});
        }
    }

    /// False when the text is not ASCII, and so needs a check of its encoding.
    [[gnu::always_inline]] static bool CopyAscii(Cursor out, std::string_view text) {
        uint64_t seen = 0;
        const auto copy = [&](size_t at, auto unit) {
            std::memcpy(&unit, text.data() + at, sizeof unit);
            std::memcpy(out + at, &unit, sizeof unit);
            seen |= unit;
        };

        if (text.size() < sizeof(uint64_t)) {
            for (size_t at = 0; at < text.size(); ++at) copy(at, uint8_t());
        } else {
            const size_t lastWord = text.size() - sizeof(uint64_t);
            copy(0, uint64_t());
            for (size_t at = sizeof(uint64_t); at < lastWord; at += sizeof(uint64_t)) copy(at, uint64_t());
            copy(lastWord, uint64_t());
        }
        return (seen & HighBits) == 0;
    }

    /// Branches on the size instead of computing it: a predicted branch lets the next store go ahead at once.
    [[gnu::always_inline]] static Cursor PutVarUInt(Cursor out, uint64_t value) {
        if (FitsIn<1>(value)) [[likely]]
            return PutGroups<1>(out, value);
        if (FitsIn<2>(value)) return PutGroups<2>(out, value);
        if (FitsIn<3>(value)) return PutGroups<3>(out, value);
        // Times in milliseconds take six bytes.
        if (FitsIn<6>(value) && !FitsIn<5>(value)) return PutGroups<6>(out, value);
        return ByteEncoding::PutVarUInt(out, value);
    }

    template <int Size>
    static bool FitsIn(uint64_t value) {
        return value < uint64_t{1} << Size * ByteEncoding::VarIntBitsPerByte;
    }

    /// Spreads the groups of seven bits over the bytes of a word, halving the groups at each step.
    template <int Size>
    [[gnu::always_inline]] static Cursor PutGroups(Cursor out, uint64_t value) {
        constexpr uint64_t continues = HighBits & ((uint64_t{1} << 8 * (Size - 1)) - 1);
        // Adding a masked part to the value 2^n - 1 times moves that part up by n bits.
        if constexpr (Size > 4) value += (value & 0x00FFFFFFF0000000) * 15;
        if constexpr (Size > 2) value += (value & 0x0FFFC0000FFFC000) * 3;
        if constexpr (Size > 1) value += value & 0x3F803F803F803F80;
        value |= continues;
        std::memcpy(out, &value, std::bit_ceil(size_t{Size}));
        return out + Size;
    }

    IOWriter& _writer;
    Cursor _start = nullptr;
    Cursor _roomEnd = nullptr; // the last cursor that leaves `Room`
    bool _isDirect = false;
    uint8_t _bytes[Capacity];
};

} // namespace Vantor
