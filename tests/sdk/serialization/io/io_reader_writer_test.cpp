/*
 * Pins the byte format of IOReader and IOWriter and the rules of the buffers beneath them. Values
 * are written to a buffer, compared with golden bytes and read back, while malformed input goes
 * straight to a reader over an array. A buffer admits one writer or else readers: each holds a
 * lock from its construction until it is disposed or destroyed, so the tests end one before they
 * start the other. The last test hands that lock and the cursor on to standard streams.
 */
#include <gmock/gmock.h>

#include <functional>
#include <istream>

#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/math/uint128.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_streams.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Bytes = std::vector<uint8_t>;

// The writer is a temporary, so its lock is released when the statement ends. The default mode
// demands an empty buffer; refilling one takes Truncate.
void Fill(IOBuffer& buffer, const Bytes& bytes, IOWriter::Mode mode = IOWriter::Mode::WriteNew) {
    IOWriter(buffer, mode).WriteBytes(bytes);
}

// Gives count + 1 bytes, which suits varints: a run of continuation bytes and then the final one.
Bytes Repeated(uint8_t byte, size_t count, uint8_t last) {
    Bytes bytes(count, byte);
    bytes.push_back(last);
    return bytes;
}

/// Segments of one and three bytes send every operation down its slow path; large ones down its fast path.
template <typename Value, typename Write, typename Read>
void ExpectEncoding(const Value& value, Write write, Read read, const Bytes& expected) {
    for (const int32_t segmentSize : {1, 3, 64}) {
        SCOPED_TRACE(testing::PrintToString(expected) + " in segments of " + std::to_string(segmentSize));
        SegmentedIOBuffer buffer(segmentSize);
        // The temporary writer is gone before ToArray looks at the buffer. std::invoke accepts
        // both the member functions and the lambdas passed below.
        std::invoke(write, IOWriter(buffer), value);
        EXPECT_EQ(buffer.ToArray(), expected);

        IOReader reader(buffer);
        EXPECT_TRUE(std::invoke(read, reader) == value);
        // Reading must consume exactly what was written, or a following value would start at the
        // wrong byte.
        EXPECT_TRUE(reader.IsFinished());
    }
}

TEST(IOReaderWriter, NumbersHaveTheirGoldenBytes) {
    using W = IOWriter;
    using R = IOReader;
    // Signed varints are zigzag: -1 becomes 1, 64 becomes 128 and INT32_MIN becomes 0xFFFFFFFF.
    // Each byte carries seven bits, lowest first, so 300 = 2 * 128 + 44 gives 0xAC, 0x02.
    ExpectEncoding(-1, &W::WriteVarInt, &R::ReadVarInt, {0x01});
    ExpectEncoding(64, &W::WriteVarInt, &R::ReadVarInt, {0x80, 0x01});
    ExpectEncoding(INT32_MIN, &W::WriteVarInt, &R::ReadVarInt, Repeated(0xFF, 4, 0x0F));
    ExpectEncoding(300U, &W::WriteVarUInt, &R::ReadVarUInt, {0xAC, 0x02});
    ExpectEncoding(INT64_MIN, &W::WriteVarLong, &R::ReadVarLong, Repeated(0xFF, 9, 0x01));
    // The high half comes first in UInt128, so this is 2^64. Nine bytes carry 63 bits, which
    // leaves bit 64 as the second bit of the tenth byte, 0x02.
    ExpectEncoding(UInt128{1, 0}, &W::WriteVarUInt128, &R::ReadVarUInt128, Repeated(0x80, 9, 0x02));
    ExpectEncoding(UInt128{UINT64_MAX, UINT64_MAX}, &W::WriteVarUInt128, &R::ReadVarUInt128, Repeated(0xFF, 18, 0x03));
    // Fixed-width integers and fixed-point numbers are big-endian, while float and double below
    // are little-endian.
    ExpectEncoding(-2, &W::WriteInt32, &R::ReadInt32, {0xFF, 0xFF, 0xFF, 0xFE});
    ExpectEncoding(0x0102030405060708, &W::WriteInt64, &R::ReadInt64, {1, 2, 3, 4, 5, 6, 7, 8});
    ExpectEncoding(UInt128{1, 2}, &W::WriteUInt128, &R::ReadUInt128, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2});
    // F32 has 16 fraction bits, so 1 is stored as 0x00010000. F64 has 32.
    ExpectEncoding(F32Vec3{F32::FromInt(1), F32::FromInt(2), F32::FromInt(3)}, &W::WriteF32Vec3, &R::ReadF32Vec3,
                   {0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0});
    ExpectEncoding(F64Vec2{F64::FromInt(1), F64::FromInt(2)}, &W::WriteF64Vec2, &R::ReadF64Vec2,
                   {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0});
    ExpectEncoding(1.0F, &W::WriteFloat, &R::ReadFloat, {0x00, 0x00, 0x80, 0x3F});
    ExpectEncoding(1.0, &W::WriteDouble, &R::ReadDouble, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
}

TEST(IOReaderWriter, StringsHaveTheirGoldenBytes) {
    const auto writeString = [](IOWriter writer, const auto& text) { writer.WriteString(text); };
    // The limit counts UTF-8 bytes, not characters: the two characters of the longest sample take
    // exactly 5.
    const auto readString = [](IOReader& reader) { return reader.ReadString(5); };
    // The length prefix is a zigzag varint, which keeps null (-1, byte 0x01) apart from empty (0,
    // byte 0x00).
    ExpectEncoding(std::nullopt, writeString, readString, {0x01});
    ExpectEncoding(std::string(), writeString, readString, {0x00});
    ExpectEncoding(std::string("é€"), writeString, readString, {0x0A, 0xC3, 0xA9, 0xE2, 0x82, 0xAC});

    const auto writeBytes = [](IOWriter writer, const auto& bytes) { writer.WriteByteString(bytes); };
    const auto readBytes = [](IOReader& reader) { return reader.ReadByteString(5); };
    ExpectEncoding(std::nullopt, writeBytes, readBytes, {0x01});
    ExpectEncoding(Bytes{0xFF, 0, 1}, writeBytes, readBytes, {0x06, 0xFF, 0, 1});

    FlatIOBuffer buffer;
    // The reader rejects invalid UTF-8, so it is the writer that puts U+FFFD in place of the stray
    // byte. The length must count the replacement: 8 + 3 = 11 bytes, not 9.
    IOWriter(buffer).WriteString("12345678\xFF");
    EXPECT_EQ(IOReader(buffer).ReadString(20), "12345678\uFFFD");
}

TEST(IOReader, ToleratesSurplusBitsAndAnyNegativeByteStringLength) {
    // The fifth byte holds seven bits but only four still fit into 32, and the rest are dropped.
    // The last byte is length -2, which means null for a byte string but is an error for a string.
    const Bytes bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x03};
    IOReader reader(bytes);
    EXPECT_EQ(reader.ReadVarUInt(), UINT32_MAX);
    EXPECT_EQ(reader.ReadByteString(0), std::nullopt);
}

TEST(IOReader, ExplainsMalformedInput) {
    const auto readString = [](IOReader& reader) { reader.ReadString(3); };
    const auto readBytes = [](IOReader& reader) { reader.ReadByteString(1); };
    const struct {
        Bytes Input;
        std::function<void(IOReader&)> Read;
        const char* Message;
    } cases[] = {
        {Repeated(0x80, 5, 1), &IOReader::ReadVarUInt, "Invalid varint found in IOBuffer (at offset 0)"},
        {Repeated(0x80, 10, 1), &IOReader::ReadVarULong, "Invalid varlong found in IOBuffer (at offset 10)"},
        {Repeated(0x80, 19, 1), &IOReader::ReadVarUInt128, "Invalid VarUInt128 found in IOBuffer (at offset 19)"},
        {{0x80}, &IOReader::ReadVarInt, "ReadByte(): reading past end-of-buffer"},
        {{1, 2, 3}, &IOReader::ReadInt32, "ReadByte(): reading past end-of-buffer"},
        {{1, 2, 3}, &IOReader::ReadFloat, "ReadAll(): reading past end-of-buffer"},
        {{1}, [](IOReader& reader) { reader.SkipBytes(2); }, "SkipBytes(): going past end-of-buffer"},
        {{0x03}, readString, "Invalid String size: -2"},
        {{0x08}, readString, "String size too large: 4 (max=3)"},
        {{0x06, 'a'}, readString, "String size larger than remaining input: size=3, remaining=1)"},
        {{0x04, 0xE2, 0x82}, readString, "ReadString(): string did not terminate properly"},
        {{0x04, 0xC0, 0x80}, readString, "ReadString(): string is not valid UTF-8"},
        {{0x06, 1}, readBytes, "Byte array larger than remaining input: length=3, remaining=1)"},
        {{0x04, 1, 2}, readBytes, "Deserialized byte array too large: 2 (max=1)"},
    };
    // The order of the checks shows in the messages. A string of 4 with nothing left fails on the
    // maximum first, whereas a byte array of 3 that exceeds both limits fails on the remaining
    // input first.
    for (const auto& [input, read, message] : cases) {
        IOReader reader(input);
        EXPECT_THAT([&] { read(reader); }, ThrowsMessage<IODecodingError>(StrEq(message)));
    }
}

TEST(IOReader, OffsetsIntoAnArrayAreAbsolute) {
    const Bytes bytes = {10, 11, 12, 13, 14};
    // The window covers offsets 2 and 3, yet positions count from the start of the array, and Seek
    // may go back before the window.
    IOReader reader(bytes, 2, 2);
    EXPECT_EQ(reader.Offset(), 2);
    EXPECT_EQ(reader.Remaining(), 2);
    reader.Seek(0);
    EXPECT_EQ(reader.ReadByte(), 10);
    EXPECT_THROW(reader.Seek(5), IODecodingError);
    // A negative position is the caller's mistake, not bad data, hence the other exception type.
    EXPECT_THROW(reader.Seek(-1), ArgumentException);
    // Offset plus count exceeds the int32_t range here, so the bounds check must not rely on their
    // wrapped sum.
    EXPECT_THROW(IOReader(bytes, 2, INT32_MAX), ArgumentOutOfRangeException);
}

TEST(IOBuffer, FlatBufferGrowsByPowersOfTwoAndReusesItsArray) {
    // Declared ahead of the buffer so that it outlives it.
    struct RecordingAllocator : IMemoryAllocator {
        MemoryAllocation Allocate(int32_t size) override {
            Sizes.push_back(size);
            return DefaultAllocator::Shared().Allocate(size);
        }
        void Deallocate(MemoryAllocation& allocation) override { allocation = {}; }
        std::vector<int32_t> Sizes;
    } allocator;

    FlatIOBuffer buffer(0, allocator);
    // The 33rd byte forces the step from 32 to 64. The 64 bytes written next fit the array already
    // held, so no third size is recorded.
    Fill(buffer, Repeated(1, 32, 2));
    EXPECT_EQ(buffer.ToArray(), Repeated(1, 32, 2));
    Fill(buffer, Bytes(64), IOWriter::Mode::Truncate);
    EXPECT_THAT(allocator.Sizes, ElementsAre(32, 64));

    // Stealing leaves the buffer empty and usable: the next Fill opens in the default mode and
    // gets a new array of 32 bytes.
    EXPECT_EQ(buffer.StealAllocation().Count, 64);
    Fill(buffer, {5});
    EXPECT_THAT(buffer.ToArray(), ElementsAre(5));

    const IOWriter writer(buffer, IOWriter::Mode::Append);
    EXPECT_THAT([&] { buffer.ExpandCapacity(FlatIOBuffer::MaxBufferSize); },
                ThrowsMessage<InvalidOperationException>(
                    StrEq("FlatIOBuffer growing too large: has 32 bytes, requesting 268435456 more")));
}

TEST(IOBuffer, SegmentedBufferAppendsAfterItsLastUsedSegment) {
    SegmentedIOBuffer buffer(4);
    // Ten bytes fill segments of 4, 4 and 2. The five written next use only two of them, but the
    // third stays allocated.
    Fill(buffer, Bytes(10));
    EXPECT_EQ(buffer.NumSegments(), 3);
    Fill(buffer, {1, 2, 3, 4, 5}, IOWriter::Mode::Truncate);
    EXPECT_EQ(IOWriter(buffer, IOWriter::Mode::Append).Offset(), 5);

    FlatIOBuffer other;
    Fill(other, {6});
    // The 6 must land at offset 5, in the second segment, not behind the leftover third one.
    other.AppendTo(buffer);
    EXPECT_FALSE(buffer.ContentsEqual(other));
    Fill(other, {1, 2, 3, 4, 5, 6}, IOWriter::Mode::Truncate);
    EXPECT_TRUE(buffer.ContentsEqual(other));

    IOReader reader(buffer);
    reader.SkipBytes(6);
    EXPECT_TRUE(reader.IsFinished()) << "the third segment is left over from the first write";
    // Offset 4 is the first byte of the second segment, so seeking back has to change segments.
    reader.Seek(4);
    EXPECT_EQ(reader.ReadByte(), 5);
}

TEST(IOBuffer, CatchesOverlappingAndLateUse) {
    const auto refuses = [](const char* message) { return ThrowsMessage<InvalidOperationException>(StrEq(message)); };
    FlatIOBuffer buffer;
    IOWriter writer(buffer);
    writer.WriteByte(1);
    // The braces matter: as a statement, IOWriter(buffer); would declare a new variable called
    // buffer.
    EXPECT_THAT([&] { IOWriter{buffer}; }, refuses("cannot lock, ongoing write"));
    EXPECT_THAT([&] { IOReader{buffer}; }, refuses("cannot read, ongoing write"));
    writer.Dispose();
    EXPECT_THROW(writer.WriteVarInt(1), ObjectDisposedException);

    // Disposing the writer released the lock, so this refusal comes from the byte already in the
    // buffer.
    EXPECT_THAT([&] { IOWriter{buffer}; }, refuses("IOWriter buffer must be empty"));
    EXPECT_THAT([&] { buffer.GetSegment(0); }, refuses("operation requires read or write-lock"));

    IOReader reader(buffer);
    EXPECT_THAT([&] { buffer.Clear(); }, refuses("cannot lock, ongoing read"));
    // A read lock is held at this point, but it does not permit flushing.
    EXPECT_THAT([&] { buffer.FlushSegment(0, 0); }, refuses("operation requires write-lock"));
    reader.Dispose();
    EXPECT_THROW(reader.ReadByte(), ObjectDisposedException);
    EXPECT_NO_THROW(buffer.Clear());
}

TEST(IOStreams, TakeOverTheCursor) {
    SegmentedIOBuffer buffer(4);
    {
        // The scope ends the stream and with it the write lock, which the reader below could not
        // get past.
        IOWriter writer(buffer);
        IOWriterStream stream = ConvertToStream(writer);
        std::ostream(&stream) << "apple " << 42 << std::flush;
        // The flush brings the count up to date: "apple 42" is 8 bytes, across two segments of 4.
        EXPECT_EQ(buffer.Count(), 8);
        EXPECT_THROW(writer.WriteByte(0), ObjectDisposedException);
    }

    IOReader reader(buffer);
    IOReaderStream stream = ConvertToStream(reader);
    std::istream input(&stream);
    std::string word;
    input >> word;
    EXPECT_EQ(word, "apple");
    // Offsets from the end count backwards here: 1 leads to position 8 - 1 = 7, the '2'.
    input.seekg(1, std::ios_base::end);
    EXPECT_EQ(input.get(), '2');
    EXPECT_EQ(input.get(), -1);
}

} // namespace
} // namespace Vantor
