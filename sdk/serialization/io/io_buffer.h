// Growable byte buffers made of segments, which an IOWriter fills and IOReaders read. Clearing a buffer keeps its
// arrays, so that serializing into a reused buffer allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sdk/serialization/io/memory_allocator.h"

namespace Vantor {

struct IOBufferSegment {
    std::span<uint8_t> Buffer;
    int32_t Size = 0;

    std::span<const uint8_t> Used() const { return Buffer.first(static_cast<size_t>(Size)); }
};

/// The content is the used parts of the segments, in order.
class IOBuffer {
public:
    IOBuffer() = default;
    IOBuffer(const IOBuffer&) = delete;
    IOBuffer& operator=(const IOBuffer&) = delete;
    virtual ~IOBuffer() = default;

    bool IsEmpty() const { return Count() == 0; }
    virtual int32_t Count() const = 0;
    virtual int32_t NumSegments() const = 0;
    virtual IOBufferSegment GetSegment(int32_t segmentIndex) const = 0;

    virtual void BeginWrite() = 0;
    /// Records how much of one segment is used.
    virtual void FlushSegment(int32_t segmentIndex, int32_t segmentSize) = 0;
    virtual void ExpandCapacity(int32_t addedCapacity) = 0;
    virtual void EndWrite() = 0;
    virtual void Clear() = 0;

    virtual void BeginRead() const = 0;
    virtual void EndRead() const = 0;

    std::vector<uint8_t> ToArray() const;
    void AppendTo(IOBuffer& destination) const;
    bool ContentsEqual(const IOBuffer& other) const;
};

/// Holds a read of a buffer open, for walking its segments.
class IOBufferReadScope {
public:
    explicit IOBufferReadScope(const IOBuffer& buffer) : _buffer(buffer) { _buffer.BeginRead(); }
    IOBufferReadScope(const IOBufferReadScope&) = delete;
    IOBufferReadScope& operator=(const IOBufferReadScope&) = delete;
    ~IOBufferReadScope() { _buffer.EndRead(); }

private:
    const IOBuffer& _buffer;
};

/// Allows one writer or any number of readers. It catches misuse within a thread; it is not a lock.
class RWIOBufferBase : public IOBuffer {
public:
    void BeginWrite() final;
    void EndWrite() final { _isWriting = false; }
    void BeginRead() const final;
    void EndRead() const final { --_readerCount; }

protected:
    void RequireWrite() const;
    void RequireReadOrWrite() const;

private:
    bool _isWriting = false;
    mutable int32_t _readerCount = 0;
};

/// One segment, which grows by powers of two.
class FlatIOBuffer final : public RWIOBufferBase {
public:
    static constexpr int32_t MinBufferSize = 32;
    static constexpr int32_t MaxBufferSize = 1 << 28;

    struct StolenAllocation {
        MemoryAllocation Allocation;
        int32_t Count = 0;
    };

    explicit FlatIOBuffer(int32_t initialCapacity = 0, IMemoryAllocator& allocator = DefaultAllocator::Shared());
    ~FlatIOBuffer() override;

    int32_t Count() const override { return _count; }
    int32_t NumSegments() const override { return 1; }
    IOBufferSegment GetSegment(int32_t segmentIndex) const override;
    void FlushSegment(int32_t segmentIndex, int32_t segmentSize) override;
    void ExpandCapacity(int32_t addedCapacity) override;
    void Clear() override;

    /// The content in place, valid until the next write.
    std::span<const uint8_t> Contents() const;
    /// Hands the array over and leaves the buffer empty, without one.
    StolenAllocation StealAllocation();

private:
    IMemoryAllocator& _allocator;
    MemoryAllocation _allocation;
    int32_t _count = 0;
};

/// Segments of one size: growing never copies.
class SegmentedIOBuffer final : public RWIOBufferBase {
public:
    static constexpr int32_t DefaultSegmentSize = 4096;

    explicit SegmentedIOBuffer(int32_t segmentSize = DefaultSegmentSize,
                               IMemoryAllocator& allocator = DefaultAllocator::Shared());
    ~SegmentedIOBuffer() override;

    int32_t Count() const override { return _count; }
    int32_t NumSegments() const override { return static_cast<int32_t>(_segments.size()); }
    IOBufferSegment GetSegment(int32_t segmentIndex) const override;
    void FlushSegment(int32_t segmentIndex, int32_t segmentSize) override;
    void ExpandCapacity(int32_t addedCapacity) override;
    void Clear() override;

private:
    struct Segment {
        MemoryAllocation Allocation;
        int32_t Size = 0;
    };

    size_t CheckedIndex(int32_t segmentIndex) const;

    IMemoryAllocator& _allocator;
    int32_t _segmentSize;
    std::vector<Segment> _segments;
    int32_t _count = 0;
};

} // namespace Vantor
