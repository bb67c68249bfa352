/*
 * Stores serialized bytes either in one array that is reallocated to grow or in a list of equal
 * segments. A writer opens the buffer with BeginWrite, fills segment memory directly, and records
 * the used length with FlushSegment; bytes beyond that length are not content. Readers walk the
 * segments between BeginRead and EndRead. The shared base class tracks both states and throws when
 * an operation comes in the wrong one.
 */
#include "sdk/serialization/io/io_buffer.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/io/io_writer.h"

namespace Vantor {
namespace {

IOBufferSegment SegmentOf(const MemoryAllocation& allocation, int32_t usedSize) {
    return {{allocation.Bytes.get(), static_cast<size_t>(allocation.Size)}, usedSize};
}

void RequireSegmentZero(int32_t segmentIndex) {
    if (segmentIndex != 0) throw ArgumentException(Format("Illegal segment: {0}. Must be zero", segmentIndex));
}

// A size equal to the allocation is accepted, which is a completely full segment.
void RequireFits(int32_t segmentSize, const MemoryAllocation& allocation) {
    if (segmentSize < 0 || segmentSize > allocation.Size)
        throw ArgumentOutOfRangeException("The size does not fit the segment.", "segmentSize");
}

} // namespace

DefaultAllocator& DefaultAllocator::Shared() {
    static DefaultAllocator shared;
    return shared;
}

MemoryAllocation DefaultAllocator::Allocate(int32_t size) {
    // The bytes are left uninitialized, so nothing may be read from them before it is written.
    return {std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(size)), size};
}

void DefaultAllocator::Deallocate(MemoryAllocation& allocation) {
    allocation = {};
}

std::vector<uint8_t> IOBuffer::ToArray() const {
    const IOBufferReadScope read(*this);
    std::vector<uint8_t> bytes;
    // Reserving the total first means that the loop appends without reallocating.
    bytes.reserve(static_cast<size_t>(Count()));
    for (int32_t index = 0; index < NumSegments(); ++index) {
        const std::span<const uint8_t> used = GetSegment(index).Used();
        bytes.insert(bytes.end(), used.begin(), used.end());
    }
    return bytes;
}

void IOBuffer::AppendTo(IOBuffer& destination) const {
    const IOBufferReadScope read(*this);
    IOWriter writer(destination, IOWriter::Mode::Append);
    for (int32_t index = 0; index < NumSegments(); ++index) writer.WriteBytes(GetSegment(index).Used());
}

// Compares the joined bytes, so two buffers with different segment layouts can be equal. Comparing
// a buffer with itself works, because reads may overlap. Unequal counts are settled before either
// side is copied.
bool IOBuffer::ContentsEqual(const IOBuffer& other) const {
    const IOBufferReadScope readThis(*this);
    const IOBufferReadScope readOther(other);
    return Count() == other.Count() && ToArray() == other.ToArray();
}

// Writing is exclusive: an open write or a single open read is enough to refuse it. Clear and
// StealAllocation go through here too, so neither can be called inside an open write.
void RWIOBufferBase::BeginWrite() {
    if (_isWriting) throw InvalidOperationException("cannot lock, ongoing write");
    if (_readerCount != 0) throw InvalidOperationException("cannot lock, ongoing read");
    _isWriting = true;
}

void RWIOBufferBase::BeginRead() const {
    if (_isWriting) throw InvalidOperationException("cannot read, ongoing write");
    ++_readerCount;
}

void RWIOBufferBase::RequireWrite() const {
    if (!_isWriting) throw InvalidOperationException("operation requires write-lock");
}

void RWIOBufferBase::RequireReadOrWrite() const {
    if (!_isWriting && _readerCount == 0) throw InvalidOperationException("operation requires read or write-lock");
}

// The initial capacity is raised to at least 32 but not rounded to a power of two; only
// ExpandCapacity rounds.
FlatIOBuffer::FlatIOBuffer(int32_t initialCapacity, IMemoryAllocator& allocator)
    : _allocator(allocator), _allocation(allocator.Allocate(std::max(initialCapacity, MinBufferSize))) {}

FlatIOBuffer::~FlatIOBuffer() {
    // After StealAllocation there is no array left to give back.
    if (_allocation.Bytes) _allocator.Deallocate(_allocation);
}

IOBufferSegment FlatIOBuffer::GetSegment(int32_t segmentIndex) const {
    RequireReadOrWrite();
    RequireSegmentZero(segmentIndex);
    return SegmentOf(_allocation, _count);
}

void FlatIOBuffer::FlushSegment(int32_t segmentIndex, int32_t segmentSize) {
    RequireWrite();
    RequireSegmentZero(segmentIndex);
    RequireFits(segmentSize, _allocation);
    // The size replaces the old count and is not added to it, so a smaller value truncates the
    // content.
    _count = segmentSize;
}

void FlatIOBuffer::ExpandCapacity(int32_t addedCapacity) {
    RequireWrite();
    // Summed in 64 bits, so a large request cannot overflow before the limit check. A negative
    // request counts as zero, and a buffer whose array was stolen starts again from 32.
    const int64_t needed = std::max<int64_t>(int64_t{_allocation.Size} + std::max(addedCapacity, 0), MinBufferSize);
    if (needed > MaxBufferSize) {
        throw InvalidOperationException(Format("FlatIOBuffer growing too large: has {0} bytes, requesting {1} more",
                                               _allocation.Size, addedCapacity));
    }

    // Rounds up to a power of two: 32 bytes plus 1 needs 33 and gets 64. The limit is itself a
    // power of two, so rounding cannot go past it.
    MemoryAllocation grown = _allocator.Allocate(static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(needed))));
    // Only flushed bytes are carried over. A writer must flush before expanding, and must fetch
    // the segment again afterwards, since the old array is given back.
    std::copy_n(_allocation.Bytes.get(), _count, grown.Bytes.get());
    if (_allocation.Bytes) _allocator.Deallocate(_allocation);
    _allocation = std::move(grown);
}

void FlatIOBuffer::Clear() {
    BeginWrite();
    _count = 0;
    EndWrite();
}

std::span<const uint8_t> FlatIOBuffer::Contents() const {
    const IOBufferReadScope read(*this);
    return SegmentOf(_allocation, _count).Used();
}

FlatIOBuffer::StolenAllocation FlatIOBuffer::StealAllocation() {
    BeginWrite();
    // Array and count are reset together, so the buffer reads as empty at once. It needs
    // ExpandCapacity before it can hold bytes again.
    StolenAllocation stolen{std::exchange(_allocation, {}), std::exchange(_count, 0)};
    EndWrite();
    return stolen;
}

SegmentedIOBuffer::SegmentedIOBuffer(int32_t segmentSize, IMemoryAllocator& allocator)
    : _allocator(allocator), _segmentSize(segmentSize) {
    if (segmentSize < 1) throw ArgumentOutOfRangeException("A segment must hold at least one byte.", "segmentSize");
    // There is at least one segment from the start, so index 0 is valid even while the buffer is
    // empty.
    _segments.push_back({_allocator.Allocate(_segmentSize)});
}

SegmentedIOBuffer::~SegmentedIOBuffer() {
    for (Segment& segment : _segments) _allocator.Deallocate(segment.Allocation);
}

IOBufferSegment SegmentedIOBuffer::GetSegment(int32_t segmentIndex) const {
    RequireReadOrWrite();
    const Segment& segment = _segments[CheckedIndex(segmentIndex)];
    return SegmentOf(segment.Allocation, segment.Size);
}

void SegmentedIOBuffer::FlushSegment(int32_t segmentIndex, int32_t segmentSize) {
    RequireWrite();
    Segment& segment = _segments[CheckedIndex(segmentIndex)];
    RequireFits(segmentSize, segment.Allocation);
    // Adjusts the total by the change in this one segment, so flushing it again does not count it
    // twice: going from 100 to 250 adds 150.
    _count += segmentSize - std::exchange(segment.Size, segmentSize);
}

void SegmentedIOBuffer::ExpandCapacity(int32_t addedCapacity) {
    RequireWrite();
    // Adds whole segments until the request is covered, ignoring free room in existing ones: 5000
    // bytes with segments of 4096 adds two. Zero or less adds none.
    for (; addedCapacity > 0; addedCapacity -= _segmentSize) _segments.push_back({_allocator.Allocate(_segmentSize)});
}

void SegmentedIOBuffer::Clear() {
    BeginWrite();
    // The segments stay in the list with size 0, so NumSegments does not shrink and readers can
    // meet empty segments after the content.
    for (Segment& segment : _segments) segment.Size = 0;
    _count = 0;
    EndWrite();
}

size_t SegmentedIOBuffer::CheckedIndex(int32_t segmentIndex) const {
    if (segmentIndex < 0 || segmentIndex >= NumSegments()) {
        throw ArgumentException(Format("Illegal segment: {0}", segmentIndex));
    }
    return static_cast<size_t>(segmentIndex);
}

} // namespace Vantor
