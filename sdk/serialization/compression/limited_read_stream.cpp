/*
 * Passes reads on to another stream buffer, counts the bytes, and throws when the total goes over
 * the limit. Block reads and single-character reads both go through ReadUnderlying, the one place
 * that checks and counts. Writing and seeking throw, so the count stays that of one pass forward.
 */
#include "sdk/serialization/compression/limited_read_stream.h"

#include <typeinfo>

#include "sdk/core/text/format.h"
#include "sdk/core/text/type_name.h"

namespace Vantor {

LimitedReadStream::LimitedReadStream(std::streambuf& underlying, int64_t limit)
    : _underlying(underlying), _limit(limit) {
    if (limit < 0) throw ArgumentOutOfRangeException("Limit cannot be negative", "limit");
}

std::streamsize LimitedReadStream::xsgetn(char* destination, std::streamsize count) {
    // Without this, a read of nothing could still take the looked-ahead byte.
    if (count <= 0) return 0;
    if (gptr() == egptr()) return ReadUnderlying(destination, count);
    *destination = traits_type::to_char_type(sbumpc());
    // The byte held by underflow comes before the rest and was counted when it was fetched. After
    // a peek, a read of 10 takes that byte and asks the source for 9.
    return 1 + ReadUnderlying(destination + 1, count - 1);
}

LimitedReadStream::int_type LimitedReadStream::underflow() {
    if (ReadUnderlying(&_lookAhead, 1) == 0) return traits_type::eof();
    // The get area is this single member, so the next character read after it comes back to
    // underflow.
    setg(&_lookAhead, &_lookAhead, &_lookAhead + 1);
    return traits_type::to_int_type(_lookAhead);
}

LimitedReadStream::int_type LimitedReadStream::overflow(int_type) {
    throw NotSupportedException("A limited stream cannot write.");
}

LimitedReadStream::pos_type LimitedReadStream::seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) {
    throw NotSupportedException("A limited stream cannot seek.");
}

LimitedReadStream::pos_type LimitedReadStream::seekpos(pos_type position, std::ios_base::openmode mode) {
    return seekoff(position, std::ios_base::beg, mode);
}

std::streamsize LimitedReadStream::ReadUnderlying(char* destination, std::streamsize count) {
    const std::streamsize received = _underlying.sgetn(destination, count);
    // A lambda, so that the name is worked out only when a message needs it.
    const auto typeName = [this] { return CppTypeName(typeid(_underlying)); };
    if (received < 0) {
        throw InvalidOperationException(
            Format("Read from underlying stream (type {0}) returned a negative value {1} (requested {2})", typeName(),
                   received, count));
    }
    if (received > count) {
        throw InvalidOperationException(
            Format("Read from underlying stream (type {0}) returned {1}, more than the requested {2}", typeName(),
                   received, count));
    }
    // With a limit of 100 and 90 read, 10 more pass and 11 throw. By then the bytes are already in
    // the destination, but the count is unchanged.
    if (received > _limit - _readSoFar) {
        throw LimitExceededException(
            Format("Reading from underlying stream (type {0}) gave {1} bytes, but we have only {2} remaining until "
                   "limit (read {3} so far out of the limit of {4})",
                   typeName(), received, _limit - _readSoFar, _readSoFar, _limit));
    }
    _readSoFar += received;
    return received;
}

} // namespace Vantor
