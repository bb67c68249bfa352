/*
 * Counts a trimmer's callback over frames marked as resting or not: the first resting frame of a
 * spell trims, later ones do not, and a frame of play arms it again.
 */
#include "engine/frame/heap_trimmer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(HeapTrimmerTest, TrimsOnceForEachSpellOfRestAndNeverWhileThePlayerActs) {
    int trims = 0;
    HeapTrimmer trimmer([&] { ++trims; });
    trimmer.AfterFrame(false);
    EXPECT_EQ(trims, 0);

    for (int frame = 0; frame < 100; ++frame) trimmer.AfterFrame(true);
    EXPECT_EQ(trims, 1) << "a game left alone trims once";

    for (int frame = 0; frame < 10; ++frame) trimmer.AfterFrame(false);
    EXPECT_EQ(trims, 1);
    trimmer.AfterFrame(true);
    trimmer.AfterFrame(true);
    EXPECT_EQ(trims, 2);
}

} // namespace
} // namespace Engine
