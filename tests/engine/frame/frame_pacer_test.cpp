#include "engine/frame/frame_pacer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(FramePacerTest, RestsOnlyWhenNoInputAndNoEndingMotionAndNeverFasterThanTheTarget) {
    FramePacer pacer;
    pacer.SetTargetFrameRate(60);
    pacer.NoteInput(10);
    const double rest = 10 + FramePacer::RestAfterSeconds;

    struct Case {
        double Now;
        bool Motion;
        int Interval;
    };
    for (const Case& check : {Case{10.5, false, 16}, Case{rest - 0.01, false, 16}, Case{rest, false, 50},
                              Case{rest + 60, false, 50}, Case{rest + 60, true, 16}}) {
        EXPECT_EQ(pacer.IntervalMilliseconds(check.Now, check.Motion), check.Interval) << check.Now;
    }
    pacer.NoteInput(rest + 60);
    EXPECT_EQ(pacer.IntervalMilliseconds(rest + 60, false), 16);

    pacer.SetTargetFrameRate(10);
    EXPECT_EQ(pacer.IntervalMilliseconds(rest + 70, false), 100);
}

} // namespace
} // namespace Engine
