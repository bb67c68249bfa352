#include "tests/support/sdk/allocations.h"

#include <sanitizer/allocator_interface.h>

namespace Vantor {

Nullable<int32_t> CountAllocations(FunctionRef<void()> work) {
#if __has_feature(address_sanitizer)
    static thread_local int32_t numAllocations = 0;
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
#if __has_feature(address_sanitizer)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return nullptr;
#endif
}

} // namespace Vantor
