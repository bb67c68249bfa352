/*
 * Checks when motion on the screen counts as quick, for skeletons, tweens and animator states
 * alike. Each case first rests until the hold of earlier quick motion has run out, then starts one
 * motion, steps resting frames and asks VisibleMotion at the current real time. Without that first
 * rest, a quick case would make the slow one after it look quick.
 */
#include "engine/frame/visible_motion.h"

#include "engine/frame/frame_clock.h"
#include "engine/skeleton/animator.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

/// A resting game's frames are this long at the livelier rate.
constexpr double RestingFrame = 0.05;

class VisibleMotionTest : public EngineTest {
protected:
    VisibleMotionTest() {
        AddAsset("red.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)");
        // The window shows half a pixel for each unit: the dash moves 50 pixels a second, the drift 4, the blink
        // fades at twice the quick pace, and the flip swaps pictures without moving.
        AddAsset("dot.skeleton.json", R"({"size": 100, "bones": [{"name": "body", "size": 40}],
            "skins": {"1": "red", "2": {"body": "symbols/circle"}},
            "animations": {
                "Dash": {"body": {"move": [[0, 0, 0], [1, 100, 0]]}},
                "Drift": {"body": {"move": [[0, 0, 0], [1, 8, 0], [2, 0, 0]]}},
                "Blink": {"body": {"alpha": [[0, 1], [0.5, 0]]}, "duration": 1},
                "Flip": {"body": {"picture": [[0, "red"], [0.5, "symbols/circle"]]}, "duration": 1}}})");
    }

    bool IsQuick() const { return VisibleMotion::IsQuick(Time::RealNow()); }

    // Steps whole frames until the time is covered, so it rounds up: 0.12 seconds take three
    // frames, or 0.15.
    void Rest(double seconds) {
        for (double rested = 0; rested < seconds; rested += RestingFrame) StepFrame(RestingFrame);
    }
};

TEST_F(VisibleMotionTest, ASkeletonInTheWindowIsQuickWhileItMovesOrFadesFastOrSwapsPictures) {
    struct Case {
        const char* Animation;
        double X;
        bool Quick;
    };
    for (const Case& check : {Case{"Dash", 0, true}, Case{"Drift", 0, false}, Case{"Blink", 0, true},
                              Case{"Flip", 0, true}, Case{"Dash", 5000, false}}) {
        Rest(2 * VisibleMotion::HoldSeconds);
        auto* dot = RequireComponent<Skeleton>(
            Make(QString(R"(Skeleton { skin: "1"; source: "dot"; width: 100; height: 100; x: %1 })").arg(check.X)));
        dot->SetAnimation(0, check.Animation, true);
        // Long enough for each animation to show its trait: Flip has swapped its picture at 0.5,
        // and Blink, which stands still from 0.5 to 1, is fading again in its second round.
        Rest(1.2);
        EXPECT_EQ(IsQuick(), check.Quick) << check.Animation << " at " << check.X;
        // The skeleton loops, so it has to go before the next case, or its motion would count
        // there too.
        DestroyObject(dot);
    }
}

TEST_F(VisibleMotionTest, AQuickStepHoldsForAWhileAndHiddenOrSlowMotionEndsIt) {
    auto* dot = RequireComponent<Skeleton>(Make(R"(Skeleton { skin: "1"; source: "dot"; width: 100; height: 100 })"));
    dot->SetAnimation(0, "Dash", true);
    Rest(0.5);
    ASSERT_TRUE(IsQuick());

    dot->SetAnimation(0, "Drift", true);
    // The two waits bracket the end of the hold: this one stops two frames short of it, and the
    // four frames after it end two frames past it.
    Rest(VisibleMotion::HoldSeconds - 2 * RestingFrame);
    EXPECT_TRUE(IsQuick());
    Rest(4 * RestingFrame);
    EXPECT_FALSE(IsQuick());

    dot->SetAnimation(0, "Dash", true);
    // Deactivated before a frame has passed, the dash never gets to move in sight.
    SetActive(dot, false);
    Rest(VisibleMotion::HoldSeconds + RestingFrame);
    EXPECT_FALSE(IsQuick());
}

TEST_F(VisibleMotionTest, AnEndlessOrAmbientTweenOfAnItemInTheWindowIsQuickWhileItMovesFast) {
    QQuickItem* box = Make("Item { width: 100; height: 100 }");
    Component* mover = AddComponent<Component>(box);
    const std::function<void(float)> moveTheBox = [box](float x) { box->setX(x); };
    const std::function<void(float)> turnTheBox = [box](float degrees) { box->setRotation(degrees); };
    struct Case {
        const char* What;
        QObject* Target;
        // A reference, so each entry has to name a function object that outlives the loop, as the
        // two above do.
        const std::function<void(float)>& Change;
        float From, To, Seconds;
        bool Endless;
        bool Quick;
    };
    // The turn's corners pass 15 pixels a second, though its bounds move at under 7 in the first second.
    for (const Case& check : {Case{"slow and endless", box, moveTheBox, 0, 8, 1, true, false},
                              Case{"quick and ambient", box, moveTheBox, 0, 300, 1, false, true},
                              Case{"quick, of the item's component", mover, moveTheBox, 0, 300, 1, true, true},
                              Case{"quick, out of the window", box, moveTheBox, 5000, 6000, 1, false, false},
                              Case{"a quick turn", box, turnTheBox, 20, 380, 15, true, true}}) {
        // Also brings the box back after the case that leaves it near 6000: the turn changes only
        // the rotation, and would otherwise run out of the window.
        box->setX(0);
        check.Change(check.From); // rather than the first step's jump
        Rest(2 * VisibleMotion::HoldSeconds);
        // Linear easing keeps the speed even, so it can be worked out: 300 units in a second are
        // 150 pixels a second. The turn makes 360 degrees in 15 seconds, or 24 a second, and a
        // corner lies about 71 units, or 35 pixels, from the centre, which gives some 15 pixels a
        // second.
        const Tween slide =
            TweenValue(check.Target, check.From, check.To, check.Seconds, check.Change).SetEase(QEasingCurve::Linear);
        check.Endless ? slide.SetLoops(-1, LoopType::Yoyo) : slide.SetAmbient();
        // Shorter than the shortest tween, which lasts one second, so each is still on its first
        // run when asked.
        Rest(0.9);
        EXPECT_EQ(IsQuick(), check.Quick) << check.What;
        slide.Kill();
    }
}

TEST_F(VisibleMotionTest, AnAnimatorsStateThatPlaysOnIsQuickWhileItMovesOrFadesItsTargetFast) {
    QQuickItem* tree = Make(R"(Item {
        width: 100; height: 100
        Item { id: leaf; width: 50; height: 50 }
        StateAnimator {
            AnimatorState { name: "Still" }
            AnimatorState { name: "Sway"; loop: true; KeyTrack { target: leaf; property: "x"; keys: [[0, 0], [1, 300], [2, 0]] } }
            AnimatorState { name: "Drift"; loop: true; KeyTrack { target: leaf; property: "x"; keys: [[0, 0], [1, 8], [2, 0]] } }
            AnimatorState { name: "Blink"; loop: true; KeyTrack { property: "opacity"; keys: [[0, 1], [0.5, 0], [1, 1]] } }
        }
    })");
    auto* animator = RequireComponent<Animator>(tree);
    for (const auto& [state, quick] : {std::pair{"Sway", true}, {"Drift", false}, {"Blink", true}}) {
        // "Still" has no tracks, so nothing moves while the hold of the state before it runs out.
        animator->Play("Still");
        Rest(2 * VisibleMotion::HoldSeconds);
        animator->Play(state);
        // Past the turn at one second, so Sway and Drift are on their way back: Sway at 150 pixels
        // a second, Drift at 4.
        Rest(1.2);
        EXPECT_EQ(IsQuick(), quick) << state;
    }
}

} // namespace
} // namespace Engine
