/*
 * Checks how long the pacer waits between frames: 1000 / 60 cut down to 16 ms while input is
 * recent or an ending motion runs, otherwise 50 ms with quick motion and 100 ms without.
 */
#include "engine/frame/frame_pacer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(FramePacerTest, RestsOnlyWhenNoInputAndNoEndingMotionQuietlyWhileNothingIsQuickAndNeverFasterThanTheTarget) {
    FramePacer pacer;
    pacer.SetTargetFrameRate(60);
    pacer.NoteInput(10);
    const double rest = 10 + FramePacer::RestAfterSeconds;

    struct Case {
        double Now;
        bool Motion;
        bool Quick;
        int Interval;
    };
    for (const Case& check :
         {Case{10.5, false, true, 16}, Case{10.5, false, false, 16}, Case{rest - 0.01, false, false, 16},
          Case{rest, false, true, 50}, Case{rest, false, false, 100}, Case{rest + 60, false, true, 50},
          Case{rest + 60, true, false, 16}}) {
        EXPECT_EQ(pacer.IntervalMilliseconds(check.Now, check.Motion, check.Quick), check.Interval)
            << check.Now << (check.Quick ? " quick" : " slow");
    }
    pacer.NoteInput(rest + 60);
    EXPECT_EQ(pacer.IntervalMilliseconds(rest + 60, false, false), 16);

    // Five frames a second already take 200 ms each, longer than either resting interval, so rest
    // must not shorten the wait to 50 or 100.
    pacer.SetTargetFrameRate(5);
    EXPECT_EQ(pacer.IntervalMilliseconds(rest + 70, false, true), 200);
    EXPECT_EQ(pacer.IntervalMilliseconds(rest + 70, false, false), 200);
}

} // namespace
} // namespace Engine
