/*
 * Checks tweens and sequences by running frames, 60 to the second, and comparing an item's
 * properties, a plain number and a string of marks with the values worked out for that moment.
 * Callbacks append one character each to the string, so it shows both which of them ran and in
 * what order. The returned handles can be copied into callbacks, which lets a tween be completed
 * or killed from inside its own update.
 */
#include "engine/graphics/graphic.h"
#include "engine/tween/item_tweens.h"
#include "engine/tween/tween_animation.h"
#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // With linear easing the value tells directly how much time has passed: from 0 to 10 over 1
    // second, 30 frames give 5.
    Tween Linear(float from, float to, float seconds) {
        return TweenValue(_item, from, to, seconds, [this](float value) { _value = value; }).SetEase(Ease::Linear);
    }

    Tween::Callback Note(char mark) {
        return [this, mark] { _notes += mark; };
    }

    Ref<QQuickItem> _item = Make("Plate { width: 100; height: 100 }");
    // Starts outside the range of the tweened values, so a tween that never wrote cannot pass for
    // one that did.
    float _value = -1;
    std::string _notes;
};

TEST_F(TweenTest, CompletesInALaterUpdateEvenWithNothingToDoOrWhileInactive) {
    SetActive(_item, false);
    // Even with a duration of 0 the callback must not run inside the creating call. The tween
    // started within it has to wait for a later update too, so one step gives "a" and not "ab".
    TweenLocalScale(_item, 1, 0).OnComplete([this] {
        _notes += 'a';
        TweenWait(_item, 0).OnComplete(Note('b'));
    });
    EXPECT_EQ(_notes, "");
    Step();
    EXPECT_EQ(_notes, "a");
    Step(3);
    EXPECT_EQ(_notes, "ab");
}

TEST_F(TweenTest, OnlyTweensThatWillEndCountAsMotion) {
    Linear(0, 1, 1).SetLoops(LoopForever, LoopType::Yoyo);
    Linear(0, 1, 1).SetAmbient();
    EXPECT_FALSE(AnyTweenWithEnd());

    const Sequence sequence = Sequence::Start(_item).AppendInterval(0.5f).Append(Linear(1, 0, 0.5f));
    EXPECT_TRUE(AnyTweenWithEnd());
    // The sequence lasts 0.5 + 0.5 seconds, or 60 frames. The endless and the ambient tween are
    // still running afterwards and must not count.
    Step(61);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(AnyTweenWithEnd());
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween =
        TweenLocalPosition(_item, {100, 200}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note('s'));
    Step(29);
    EXPECT_EQ(_notes, "");
    // Moved one frame before the delay of 30 frames ends. The tween must start from here: after 45
    // frames it is halfway from (0, 100) to (100, 200).
    SetLocalPosition(_item, {0, 100});
    Step(16);
    EXPECT_THAT(LocalPosition(_item), IsNear(50, 150));
    Step(15);
    EXPECT_THAT(LocalPosition(_item), IsNear(100, 200));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(_notes, "s");
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    const Tween endless = Linear(0, 10, 1).SetLoops(LoopForever);
    // 2.25 seconds are two whole passes and a quarter of the third, hence 2.5.
    Step(135);
    EXPECT_NEAR(_value, 2.5, 0.01);
    // An endless tween has no end to jump to, so completing it changes nothing. It must be killed
    // before the next tween, which writes the same value.
    endless.Complete();
    EXPECT_TRUE(endless.IsActive());
    endless.Kill();

    Linear(0, 10, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Note('c'));
    // 1.25 seconds: the second pass runs backwards and has come a quarter of the way down from 10.
    Step(75);
    EXPECT_NEAR(_value, 7.5, 0.01);
    Step(45);
    EXPECT_EQ(_value, 0);
    EXPECT_EQ(_notes, "c");
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns) {
    // The item jumps to 3 when the tween is made, not when the delay is over, and then returns to
    // the scale it had before.
    TweenLocalScale(_item, 3, 0.25f).From().SetDelay(1);
    Step(10);
    EXPECT_THAT(LocalScale(_item), IsNear(3, 3));
    Advance(1.25);
    EXPECT_THAT(LocalScale(_item), IsNear(1, 1));
}

TEST_F(TweenTest, KillingIsSilentAndCompletingIsImmediate) {
    // Has no target, so killing the item's tweens leaves it running and its mark still comes.
    TweenWait(nullptr, 1).OnComplete(Note('o'));
    Linear(0, 10, 1).OnComplete(Note('k'));
    Step(30);
    KillTweens(_item);
    Advance(1);
    EXPECT_NEAR(_value, 5, 0.01);

    Linear(0, 10, 1).SetDelay(3).OnComplete(Note('c'));
    // Skips the delay of 3 seconds as well: the end value and the callback both arrive inside this
    // call.
    CompleteTweens(_item);
    EXPECT_EQ(_value, 10);
    EXPECT_EQ(_notes, "oc");
    EXPECT_FALSE(IsTweening(_item));
}

TEST_F(TweenTest, MayBeCompletedByItsOwnUpdateCallback) {
    const Tween tween = Linear(0, 10, 1).OnComplete(Note('c'));
    tween.OnUpdate([tween] { tween.Complete(); });
    Step();
    EXPECT_EQ(_value, 10);
    EXPECT_EQ(_notes, "c");
}

TEST_F(TweenTest, EndsWithItsTargetOrOwnerEvenFromInsideItsOwnCallback) {
    auto owner = std::make_unique<QObject>();
    Linear(0, 1, 0).SetOwner(owner.get()).OnComplete(Note('o'));
    owner.reset();
    // Made before the opacity tween, which is still waiting for its turn when the item goes.
    // Neither may run its completion afterwards.
    TweenLocalScale(_item, 2, 0).OnUpdate([this] { delete _item.Get(); }).OnComplete(Note('a'));
    TweenOpacity(_item, 0, 0).OnComplete(Note('b'));
    Step(2);
    EXPECT_EQ(_notes, "");
}

TEST_F(TweenTest, AnExceptionEndsOnlyThatTween) {
    const Tween failing = Linear(0, 1, 1).OnUpdate([] { throw std::runtime_error("snapped"); });
    TweenWait(_item, 0).OnComplete(Note('c'));
    // The exception is reported rather than passed on, so the second tween still completes in the
    // same update.
    Step();
    EXPECT_TRUE(TakeError("snapped"));
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(_notes, "c");
}

TEST_F(TweenTest, SequenceRunsItsMembersInOrderAndAgainWhenItLoops) {
    Sequence::Start(_item)
        .AppendCallback(Note('a'))
        .Append(TweenLocalScale(_item, 3, 0.5f))
        .Join(Linear(0, 10, 1).OnComplete(Note('b')))
        .AppendInterval(0.5f)
        .Append(TweenLocalScale(_item, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note('c'))
        .SetLoops(2)
        .OnComplete(Note('!'));
    Step(30);
    EXPECT_NEAR(_value, 5, 0.01);
    // The joined tween starts with the first scaling but lasts longer, so the interval begins at 1
    // second and the way back at 1.5. At frame 105, or 1.75 seconds, the scale is midway between 3
    // and 1.
    Step(75);
    EXPECT_THAT(LocalScale(_item), IsNear(2, 2));
    EXPECT_EQ(_notes, "ab");
    Step(135);
    EXPECT_EQ(_notes, "abcabc!");
}

TEST_F(TweenTest, SequenceIsEasedAsAWholeAndStopsWhenACallbackKillsIt) {
    const Sequence sequence = Sequence::Start(_item);
    sequence.Append(Linear(0, 100, 1))
        .AppendCallback([=] { sequence.Kill(); })
        .AppendCallback(Note('x'))
        .SetEase(Ease::InQuad);
    // The ease bends the time of the whole sequence: halfway through, 0.5 squared gives 0.25, so
    // the linear member inside stands at 25.
    Step(30);
    EXPECT_NEAR(_value, 25, 0.01);
    Advance(1);
    EXPECT_EQ(_notes, "");
}

TEST_F(TweenTest, AColourStaysInRangeWhenItsEaseOvershootsAndAlphaLeavesItAlone) {
    auto* graphic = RequireComponent<Graphic>(Make("Plate { color: 'red' }"));
    TweenColor(graphic, Qt::blue, 1).SetEase(Ease::OutBack);
    // The ease is at about 1.1 here, which would take blue above 255 and red below 0 if the
    // channels were not clamped.
    Advance(0.6);
    EXPECT_EQ(graphic->Color().rgba(), qRgb(0, 0, 255));

    Advance(0.5);
    TweenAlpha(graphic, 0.2f, 1);
    Advance(1);
    EXPECT_EQ(graphic->Color().rgba(), qRgba(0, 0, 255, 51));
}

TEST_F(TweenTest, PunchAndShakeSwingAndComeToRestWhereTheyBegan) {
    SetLocalPosition(_item, {5, 7});
    PunchLocalPosition(_item, {.Direction = {30, 0}, .Elasticity = 0.5f}, 1);
    ShakeLocalScale(_item, {}, 1);
    float left = 5, right = 5, strayed = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        left = std::min(left, LocalPosition(_item).x());
        right = std::max(right, LocalPosition(_item).x());
        strayed = std::max(strayed, LocalScale(_item).distanceToPoint({1, 1}));
    }
    EXPECT_NEAR(right, 35, 0.01);
    // The first swing goes the full 30 to x = 35. The swing back is 30 * 0.9 * 0.5 = 13.5 past the
    // start, to -8.5.
    EXPECT_NEAR(left, 5 - 30 * 0.9 * 0.5, 0.01);
    EXPECT_NEAR(strayed, 1, 0.01);
    EXPECT_THAT(LocalPosition(_item), IsNear(5, 7));
    EXPECT_THAT(LocalScale(_item), IsNear(1, 1));
}

TEST_F(TweenTest, OptionsFromQmlGiveTheEaseOrTheCurve) {
    QQuickItem* item = Make(R"(Item {
        TweenAnimation { autoPlay: true; kind: TweenAnimation.Fade; from: 0; to: 1; options { duration: 1; ease: Easing.InQuad } }
        TweenAnimation {
            autoPlay: true; from: 0; to: Qt.vector2d(1, 2)
            options { duration: 1; animationCurve: [0.1, 0.4, 0.4, 0.9, 0.5, 0.9, 0.6, 0.9, 0.9, 1, 1, 1] }
        }
    })");
    // InQuad gives 0.25 at half time. The curve lists two control points and an end point for each
    // segment; its first segment ends at (0.5, 0.9), so the scale is 0.9 of (1, 2).
    Step(30);
    EXPECT_NEAR(item->opacity(), 0.25, 0.001);
    EXPECT_THAT(LocalScale(item), IsNear(0.9f, 1.8f));
}

} // namespace
} // namespace Engine
