#include "sdk/serialization/io/io_writer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/io/io_buffer.h"

namespace Vantor {
namespace {

/// Prepares the buffer for the mode and returns the segment in which writing starts.
int32_t PrepareBuffer(IOBuffer& buffer, IOWriter::Mode mode) {
    switch (mode) {
        case IOWriter::Mode::WriteNew:
            if (!buffer.IsEmpty()) throw InvalidOperationException("IOWriter buffer must be empty");
            return 0;
        case IOWriter::Mode::Append: {
            int32_t lastUsed = buffer.NumSegments() - 1;
            while (lastUsed > 0 && buffer.GetSegment(lastUsed).Size == 0) --lastUsed;
            return lastUsed;
        }
        case IOWriter::Mode::Truncate:
            for (int32_t index = 0; index < buffer.NumSegments(); ++index) buffer.FlushSegment(index, 0);
            return 0;
    }
    throw NotImplementedException("Unknown IOWriter mode.");
}

int32_t CheckedLength(size_t length) {
    if (length > std::numeric_limits<int32_t>::max()) throw OverflowException("Too many bytes to write.");
    return static_cast<int32_t>(length);
}

} // namespace

IOWriter::IOWriter(IOBuffer& buffer, Mode mode) : _buffer(&buffer) {
    buffer.BeginWrite();
    try {
        OpenSegment(PrepareBuffer(buffer, mode));
    } catch (...) {
        buffer.EndWrite();
        throw;
    }
    _sizeOfEarlierSegments = buffer.Count() - UsedInSegment();
}

IOWriter::IOWriter(IOWriter&& other) noexcept
    : _cursor(std::exchange(other._cursor, nullptr)),
      _limit(std::exchange(other._limit, nullptr)),
      _segmentStart(std::exchange(other._segmentStart, nullptr)),
      _buffer(std::exchange(other._buffer, nullptr)),
      _segmentIndex(other._segmentIndex),
      _sizeOfEarlierSegments(other._sizeOfEarlierSegments) {}

void IOWriter::Dispose() noexcept {
    if (!_buffer) return;
    Flush();
    std::exchange(_buffer, nullptr)->EndWrite();
    _cursor = _limit = _segmentStart = nullptr;
}

void IOWriter::Flush() {
    RequireOpen();
    _buffer->FlushSegment(_segmentIndex, UsedInSegment());
}

int32_t IOWriter::Offset() const {
    RequireOpen();
    return _sizeOfEarlierSegments + UsedInSegment();
}

void IOWriter::WriteBytes(std::span<const uint8_t> bytes) {
    RequireOpen();
    while (!bytes.empty()) {
        if (Room() == 0) MakeRoom(bytes.size());
        const size_t chunk = std::min(bytes.size(), Room());
        _cursor = std::copy_n(bytes.data(), chunk, _cursor);
        bytes = bytes.subspan(chunk);
    }
}

void IOWriter::WriteString(std::string_view text) {
    if (!ByteEncoding::IsAscii(text) && !IsValidUtf8(text)) [[unlikely]] {
        WriteString(ToUtf8(ToUtf16(text)));
        return;
    }
    WriteByteString({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void IOWriter::WriteByteString(std::span<const uint8_t> bytes) {
    const int32_t length = CheckedLength(bytes.size());
    if (Room() >= ByteEncoding::MaxVarIntSize<uint32_t> + bytes.size()) [[likely]] {
        _cursor = std::copy_n(bytes.data(), length, ByteEncoding::PutVarInt(_cursor, length));
        return;
    }
    WriteVarInt(length);
    WriteBytes(bytes);
}

void IOWriter::RequireOpen() const {
    if (!_buffer) throw ObjectDisposedException("IOWriter");
}

void IOWriter::OpenSegment(int32_t segmentIndex) {
    const IOBufferSegment segment = _buffer->GetSegment(segmentIndex);
    _segmentIndex = segmentIndex;
    _segmentStart = segment.Buffer.data();
    _cursor = _segmentStart + segment.Size;
    _limit = _segmentStart + segment.Buffer.size();
}

void IOWriter::MakeRoom(size_t wanted) {
    Flush();
    if (_segmentIndex + 1 == _buffer->NumSegments()) {
        // A flat buffer replaces its array; a segmented one adds segments after the full one.
        _buffer->ExpandCapacity(CheckedLength(wanted));
        OpenSegment(_segmentIndex);
        if (Room() > 0) return;
    }
    _sizeOfEarlierSegments += UsedInSegment();
    OpenSegment(_segmentIndex + 1);
}

} // namespace Vantor
