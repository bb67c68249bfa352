/*
 * Exercises coroutines that a component starts and the frame loop resumes. The routines write to a
 * shared journal while the tests step frames by hand. News() hands over what was noted since its
 * last call, so each expectation covers only its own stretch of frames.
 */
#include "sdk/core/async/task.h"
#include "sdk/core/exceptions.h"
#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

using namespace testing;

class RoutineTest : public ProbeTest {
protected:
    void Note(const std::string& text) { _journal->push_back(text); }

    // Both parameters are taken by value so that the coroutine's frame owns them: a reference to a
    // caller's temporary string would dangle once the routine is suspended.
    Routine NoteAfter(Wait wait, std::string text) {
        co_await wait;
        Note(text);
    }

    Ref<Component> _owner = AddComponent<Component>(CreateObject("owner"));
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesInFrameOrder) {
    Watch(CreateObject("a"));
    const auto tweens = FrameClock::OnPhase(FramePhase::Tweens, [&] { Note("tweens"); });
    News();
    _owner->StartRoutine([&]() -> Routine {
        Note("begun");
        co_await NoteAfter(NextFrame(), "frame");
        co_await NoteAfter(EndOfFrame(), "end");
        // This wait begins at the end of a frame and must last until the end of the next one, not
        // finish at once.
        co_await NoteAfter(EndOfFrame(), "next end");
    });
    EXPECT_EQ(News(), Journal{"begun"});
    Step();
    EXPECT_EQ(News(), (Journal{"a start", "a update", "frame", "tweens", "a late", "end"}));
    Step();
    EXPECT_EQ(News().back(), "next end");
}

TEST_F(RoutineTest, WaitsForScaledTimeRealTimeAndTasks) {
    Vantor::TaskCompletionSource<int> source;
    Time::SetScale(0.5f);
    _owner->StartRoutine(NoteAfter(WaitSeconds(0.5), "scaled"));
    _owner->StartRoutine(NoteAfter(WaitRealSeconds(0.5), "real"));
    _owner->StartRoutine(NoteAfter(WaitFor(source.GetTask()), "task"));

    // At half scale, 0.5 scaled seconds take one real second: that wait is still pending after 59
    // steps and ends with the 60th.
    Step(59);
    EXPECT_EQ(News(), Journal{"real"});
    source.SetResult(1);
    Step();
    EXPECT_EQ(News(), (Journal{"scaled", "task"}));
}

TEST_F(RoutineTest, LayoutIsDoneAtTheEndOfTheFrame) {
    QQuickItem* column = Make("Column {}");
    _owner->StartRoutine([&]() -> Routine {
        CreateObject("cell", column)->setSize({10, 70});
        // A QML Column places its children when it is polished, not when one is added, so its
        // height is read only after this wait.
        co_await EndOfFrame();
        Note(std::to_string(qRound(column->height())));
    });
    Step();
    EXPECT_EQ(News(), Journal{"70"});
}

TEST_F(RoutineTest, StopsByHandleAndWithItsObjectButDelayedCallsGoOn) {
    _owner->StartRoutine(NoteAfter(NextFrame(), "stopped")).Stop();
    Step();
    _owner->StartRoutine(NoteAfter(NextFrame(), "deactivated"));
    _owner->CallAfter(0.25, [&] { Note("once"); });
    _owner->CallRepeatedly(0.1, 0.21, [&] { Note("again"); });
    SetActive(_owner, false);
    // The repeated call is due at 0.1, 0.31 and 0.52 and the single one at 0.25, which gives the
    // order below.
    Advance(0.52);
    EXPECT_EQ(News(), (Journal{"again", "once", "again", "again"}));

    EXPECT_FALSE(_owner->StartRoutine(NoteAfter(NextFrame(), "refused")).IsRunning());
    EXPECT_TRUE(TakeError("'owner' is inactive"));
    DestroyObject(_owner);
    Advance(1);
    EXPECT_THAT(News(), IsEmpty());
}

TEST_F(RoutineTest, MayDeactivateAndDestroyItsOwnObject) {
    const auto held = std::make_shared<int>();
    _owner->StartRoutine([this, held]() -> Routine {
        co_await NextFrame();
        SetActive(_owner, false);
        DestroyObject(_owner);
        Note("ran on");
        // Destroying the owner lets the running code go on to its next wait, where the routine
        // ends.
        co_await NoteAfter(NextFrame(), "never");
    });
    Step(2);
    EXPECT_EQ(News(), Journal{"ran on"});
    // The routine's callable held a second reference, so a count of 1 shows that it was freed.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndThoseItIsNestedIn) {
    const auto failing = []() -> Routine {
        co_await NextFrame();
        throw Vantor::InvalidOperationException("no oil");
    };
    const RoutineHandle handle = _owner->StartRoutine([&]() -> Routine {
        co_await failing();
        Note("never");
    });
    _owner->StartRoutine([&]() -> Routine {
        // Waiting on a handle is not nesting: the failure ends this wait without being thrown
        // here.
        co_await handle;
        Note("waited");
    });
    Step();
    EXPECT_EQ(News(), Journal{"waited"});
    EXPECT_TRUE(TakeError("no oil"));
}

} // namespace
} // namespace Engine
