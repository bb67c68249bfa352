// Stream buffers over a reader or a writer, for code that wants a std::istream or std::ostream. ConvertToStream takes
// the cursor over and leaves the original disposed.
#pragma once

#include <streambuf>
#include <utility>

#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"

namespace Vantor {

/// Reads and seeks. Unlike in other streams, a positive offset from the end moves backwards.
class IOReaderStream final : public std::streambuf {
public:
    explicit IOReaderStream(IOReader&& reader) : _reader(std::move(reader)) {}

    int32_t Length() const { return _reader.Offset() + _reader.Remaining(); }
    int32_t Position() const { return _reader.Offset(); }

protected:
    int_type underflow() override;
    int_type uflow() override;
    std::streamsize xsgetn(char* destination, std::streamsize count) override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir origin, std::ios_base::openmode) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override;
    int_type overflow(int_type) override;
    int sync() override;

private:
    IOReader _reader;
};

/// Only writes; synchronizing flushes the writer.
class IOWriterStream final : public std::streambuf {
public:
    explicit IOWriterStream(IOWriter&& writer) : _writer(std::move(writer)) {}

    int32_t Length() const { return _writer.Offset(); }
    int32_t Position() const { return _writer.Offset(); }

protected:
    int_type overflow(int_type byte) override;
    std::streamsize xsputn(const char* source, std::streamsize count) override;
    int sync() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir origin, std::ios_base::openmode) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override;
    int_type underflow() override;

private:
    IOWriter _writer;
};

inline IOReaderStream ConvertToStream(IOReader& reader) {
    return IOReaderStream(std::move(reader));
}

inline IOWriterStream ConvertToStream(IOWriter& writer) {
    return IOWriterStream(std::move(writer));
}

} // namespace Vantor
