// Giving back freed memory: the holes that freed small blocks leave between live ones leave the resident set, and the
// live blocks keep what they hold.
#include "engine/platform/free_heap.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0;
    size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

TEST(FreeHeapTest, GivesBackTheHolesThatFreedBlocksLeaveBetweenLiveOnes) {
    // 32 MB of small blocks, as a popup's objects are, of which one in 32 stays: each hole is some 60 KB, far from the
    // top of the heap, which is all that the C library trims by itself.
    constexpr size_t BlockBytes = 2048;
    constexpr size_t Blocks = 16384;
    constexpr size_t KeptEvery = 32;
    std::vector<std::unique_ptr<char[]>> blocks(Blocks);
    for (size_t i = 0; i < Blocks; ++i) {
        blocks[i] = std::make_unique_for_overwrite<char[]>(BlockBytes);
        std::fill_n(blocks[i].get(), BlockBytes, static_cast<char>(i % 251));
    }
    for (size_t i = 0; i < Blocks; ++i) {
        if (i % KeptEvery != 0) blocks[i].reset();
    }
    constexpr size_t FreedBytes = Blocks / KeptEvery * (KeptEvery - 1) * BlockBytes;
    const size_t held = ResidentBytes();

    const size_t givenBack = FreeHeap::GiveBack();

    EXPECT_GT(givenBack, FreedBytes / 2) << givenBack / 1024 << " KB of " << FreedBytes / 1024 << " KB freed";
    EXPECT_LT(ResidentBytes(), held - FreedBytes / 2);
    for (size_t i = 0; i < Blocks; i += KeptEvery) {
        ASSERT_TRUE(std::all_of(blocks[i].get(), blocks[i].get() + BlockBytes,
                                [i](char byte) { return byte == static_cast<char>(i % 251); }))
            << "block " << i;
    }
    // Nothing is left to give back.
    EXPECT_LT(FreeHeap::GiveBack(), FreedBytes / 16);
}

} // namespace
} // namespace Engine
