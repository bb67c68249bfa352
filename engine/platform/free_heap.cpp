// Giving back the memory that the program has freed.
#include "engine/platform/free_heap.h"

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FREE_HEAP_UNDER_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FREE_HEAP_UNDER_SANITIZER
#endif
#endif
#ifdef FREE_HEAP_UNDER_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

#include <fstream>

namespace Engine::FreeHeap {

namespace {

/// In pages, from the kernel's own account: the second field of statm.
size_t ResidentPages() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0;
    size_t resident = 0;
    statm >> size >> resident;
    return resident;
}

} // namespace

size_t GiveBack() {
    const size_t before = ResidentPages();
#if defined(FREE_HEAP_UNDER_SANITIZER)
    // The sanitizer's allocator stands in for the C library's and holds what is freed in its own quarantine.
    __sanitizer_purge_allocator();
#elif defined(__GLIBC__)
    malloc_trim(0);
#else
    return 0;
#endif
    const size_t after = ResidentPages();
    return before > after ? (before - after) * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

} // namespace Engine::FreeHeap
