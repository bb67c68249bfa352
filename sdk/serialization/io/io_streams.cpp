#include "sdk/serialization/io/io_streams.h"

#include <algorithm>

namespace Vantor {
namespace {

int32_t CheckedOffset(std::streamoff offset) {
    if (!std::in_range<int32_t>(offset)) throw ArgumentOutOfRangeException("The offset is too large.", "offset");
    return static_cast<int32_t>(offset);
}

} // namespace

IOReaderStream::int_type IOReaderStream::underflow() {
    return _reader.IsFinished() ? traits_type::eof() : _reader.PeekByte();
}

IOReaderStream::int_type IOReaderStream::uflow() {
    return _reader.IsFinished() ? traits_type::eof() : _reader.ReadByte();
}

std::streamsize IOReaderStream::xsgetn(char* destination, std::streamsize count) {
    const std::streamsize available = std::clamp<std::streamsize>(count, 0, _reader.Remaining());
    _reader.ReadBytes({reinterpret_cast<uint8_t*>(destination), static_cast<size_t>(available)});
    return available;
}

IOReaderStream::pos_type IOReaderStream::seekoff(off_type offset, std::ios_base::seekdir origin,
                                                 std::ios_base::openmode) {
    switch (origin) {
        case std::ios_base::beg: _reader.Seek(CheckedOffset(offset)); break;
        case std::ios_base::cur: _reader.SkipBytes(CheckedOffset(offset)); break;
        case std::ios_base::end: _reader.Seek(CheckedOffset(Length() - offset)); break;
        default: throw ArgumentOutOfRangeException("Unknown seek origin.", "origin");
    }
    return Position();
}

IOReaderStream::pos_type IOReaderStream::seekpos(pos_type position, std::ios_base::openmode mode) {
    return seekoff(position, std::ios_base::beg, mode);
}

IOReaderStream::int_type IOReaderStream::overflow(int_type) {
    throw NotImplementedException("A reader stream cannot write.");
}

int IOReaderStream::sync() {
    throw NotImplementedException("A reader stream cannot flush.");
}

IOWriterStream::int_type IOWriterStream::overflow(int_type byte) {
    if (byte != traits_type::eof()) _writer.WriteByte(static_cast<uint8_t>(byte));
    return traits_type::not_eof(byte);
}

std::streamsize IOWriterStream::xsputn(const char* source, std::streamsize count) {
    _writer.WriteBytes({reinterpret_cast<const uint8_t*>(source), static_cast<size_t>(count)});
    return count;
}

int IOWriterStream::sync() {
    _writer.Flush();
    return 0;
}

IOWriterStream::pos_type IOWriterStream::seekoff(off_type offset, std::ios_base::seekdir origin,
                                                 std::ios_base::openmode) {
    const bool asksForPosition = origin == std::ios_base::cur && offset == 0;
    if (!asksForPosition) throw NotImplementedException("A writer stream cannot seek.");
    return Position();
}

IOWriterStream::pos_type IOWriterStream::seekpos(pos_type position, std::ios_base::openmode mode) {
    return seekoff(position, std::ios_base::beg, mode);
}

IOWriterStream::int_type IOWriterStream::underflow() {
    throw NotImplementedException("A writer stream cannot read.");
}

} // namespace Vantor
