/*
 * Takes a picture from a pool, carries it to its target with a tween sequence and gives it back.
 * `Fly` prepares the picture, `Compose` builds the sequence that the mode calls for, and a last
 * step restores the picture and reports the landing. The easing is set on the sequence as a whole.
 */
#include "client/board/flights/flying_reward.h"

#include "client/app/helpers/math_extensions.h"
#include "engine/tween/item_tweens.h"
#include "sdk/core/exceptions.h"

namespace Client {

using namespace Engine;

namespace {

constexpr float EndOfJumpProportion = 0.01f;

} // namespace

void FlyingReward::Fly(const Flight& flight, std::shared_ptr<ElementPool> pool, std::function<void()> callWhenDone) {
    const Ref<ObjectPoolElement> visual = pool->Get();
    SetParent(visual, _holder ? _holder.Get() : Object(), Keep::Local);
    SetLocalScale(visual, 1);
    // Placed after the change of parent, which keeps the local position and could therefore shift
    // the picture in the world.
    SetWorldPosition(visual, flight.From);

    Compose(flight, visual->Object())
        .AppendCallback([visual, pool = std::move(pool), callWhenDone = std::move(callWhenDone)] {
            // `BezierFade` ends at opacity 0 and the jumps end at another scale, so both are
            // restored before the next user gets the picture.
            visual->Object()->setOpacity(1);
            SetLocalScale(visual, 1);
            pool->Return(visual);
            callWhenDone();
        })
        .SetEase(flight.Ease);
}

Sequence FlyingReward::Compose(const Flight& flight, QQuickItem* visual) {
    const float duration = flight.Duration;
    const auto move = [&] { return TweenWorldPosition(visual, flight.To, duration); };
    const Sequence sequence = Sequence::Start(this);
    switch (flight.Mode) {
        case FlightMode::Jump: return sequence.Append(move()).Join(MakeJump(visual, duration));
        case FlightMode::GrowThenFly:
            // The swelling comes on top of the flight time: with a quotient of 0.3 and a duration
            // of 1 second, the whole takes 1.3 seconds.
            return sequence.Append(TweenLocalScale(visual, _scaleOutScale, _scaleDurationQuot * duration))
                .Append(move());
        case FlightMode::Bezier: return sequence.Append(MakeCurve(visual, flight)).Join(MakeJump(visual, duration));
        case FlightMode::BezierFade:
            return sequence.Append(MakeCurve(visual, flight))
                .Join(MakeJump(visual, duration))
                .Join(TweenOpacity(visual, 0, _fadeProportion * duration));
        case FlightMode::Direct: return sequence.Append(move());
    }
    throw Vantor::ArgumentOutOfRangeException("mode", "There is no such flight mode");
}

Tween FlyingReward::MakeJump(QQuickItem* visual, float duration) {
    return Sequence::Start(this)
        .Append(TweenLocalScale(visual, _scaleOutScale, _scaleDurationQuot * duration))
        .Append(TweenLocalScale(visual, _scaleInScale, (1 - _scaleDurationQuot) * duration))
        .Join(TweenLocalScale(visual, _endOfJumpScale, EndOfJumpProportion * duration));
}

Tween FlyingReward::MakeCurve(QQuickItem* visual, const Flight& flight) const {
    // The random curve is drawn once and copied into the tween, so that every step follows the
    // same path.
    const auto curve = MathExtensions::RandomBezier(flight.From, flight.To, _randomBezierOffset);
    return TweenValue(visual, 0, 1, flight.Duration, [visual, curve](float t) { SetWorldPosition(visual, curve(t)); });
}

} // namespace Client
