// Giving back the memory that the program has freed.
#include "engine/platform/free_heap.h"

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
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
#ifdef __GLIBC__
    const size_t before = ResidentPages();
    malloc_trim(0);
    const size_t after = ResidentPages();
    return before > after ? (before - after) * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
#else
    return 0;
#endif
}

} // namespace Engine::FreeHeap
