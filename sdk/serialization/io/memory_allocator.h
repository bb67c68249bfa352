// Where byte buffers get their arrays from, so that a caller can pool or count them.
#pragma once

#include <cstdint>
#include <memory>

namespace Vantor {

/// One array of `Size` bytes, or nothing.
struct MemoryAllocation {
    std::unique_ptr<uint8_t[]> Bytes;
    int32_t Size = 0;
};

class IMemoryAllocator {
public:
    virtual ~IMemoryAllocator() = default;

    virtual MemoryAllocation Allocate(int32_t size) = 0;
    /// Takes the array back and leaves `allocation` empty.
    virtual void Deallocate(MemoryAllocation& allocation) = 0;
};

class DefaultAllocator final : public IMemoryAllocator {
public:
    static DefaultAllocator& Shared();

    MemoryAllocation Allocate(int32_t size) override;
    void Deallocate(MemoryAllocation& allocation) override;
};

} // namespace Vantor
