/*
 * Counts through the hooks that AddressSanitizer calls on malloc and free; other builds still run
 * the work but report null.
 */
#include "tests/support/sdk/allocations.h"

#ifdef __clang__
#if __has_feature(address_sanitizer)
#define COUNTS_ALLOCATIONS
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace Vantor {

Nullable<int32_t> CountAllocations(FunctionRef<void()> work) {
#ifdef COUNTS_ALLOCATIONS
    static thread_local int32_t numAllocations = 0;
    // Being static, the hooks go in once, on the first call, and stay. The counter therefore keeps
    // running between calls, and only the difference around `work` counts.
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t) { ++numAllocations; }, [](const volatile void*) {});

    const int32_t before = numAllocations;
    work();
    return numAllocations - before;
#else
    work();
    return nullptr;
#endif
}

Nullable<int64_t> AllocatedBytes() {
#ifdef COUNTS_ALLOCATIONS
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return nullptr;
#endif
}

} // namespace Vantor
