#include "sdk/serialization/shared_object_arena.h"

#include <algorithm>
#include <new>

namespace Vantor {
namespace {

constexpr size_t Alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

thread_local SharedObjectArena* current = nullptr;

} // namespace

SharedObjectArena::Scope::Scope() : _arena(new SharedObjectArena), _outer(current) {
    current = _arena;
}

SharedObjectArena::Scope::~Scope() {
    current = _outer;
    _arena->Release();
}

SharedObjectArena* SharedObjectArena::Current() {
    return current;
}

void* SharedObjectArena::Allocate(size_t size) {
    size = (size + Alignment - 1) & ~(Alignment - 1);
    if (size > _left) {
        const size_t blockSize = std::max(size, _nextBlockSize);
        _blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize));
        _next = _blocks.back().get();
        _left = blockSize;
        _nextBlockSize = std::min(2 * _nextBlockSize, LargestBlockSize);
    }
    void* const place = _next;
    _next += size;
    _left -= size;
    _users.fetch_add(1, std::memory_order_relaxed);
    return place;
}

void SharedObjectArena::Release() noexcept {
    if (_users.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

} // namespace Vantor
