// The pooled container that carries one flying picture and shapes its path.
#pragma once

#include "client/board/flights/flight_control.h"
#include "engine/tween/tween.h"

namespace Client {

struct Flight {
    FlightMode Mode;
    Engine::Vector2 From;
    Engine::Vector2 To;
    float Duration;
    Engine::Ease Ease;
};

class FlyingReward : public ObjectPoolElement {
    Q_OBJECT
    QML_ELEMENT
    /// The share of the flight that a change of size takes.
    ENGINE_PROPERTY(float, scaleDurationQuot, 0.5f)
    ENGINE_PROPERTY(float, scaleInScale, 0.9f)
    ENGINE_PROPERTY(float, endOfJumpScale, 0.2f)
    ENGINE_PROPERTY(float, scaleOutScale, 1.1f)
    ENGINE_PROPERTY(float, fadeProportion, 0.85f)
    ENGINE_PROPERTY(float, randomBezierOffset, 200)
    /// Where the picture hangs, for a container that enlarges it. By default, the container itself.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, holder)

public:
    /// Borrows a picture from the pool, and gives it back before calling `callWhenDone`.
    void Fly(const Flight& flight, std::shared_ptr<ElementPool> pool, std::function<void()> callWhenDone);

private:
    Engine::Sequence Compose(const Flight& flight, QQuickItem* visual);
    Engine::Tween MakeJump(QQuickItem* visual, float duration);
    Engine::Tween MakeCurve(QQuickItem* visual, const Flight& flight) const;
};

} // namespace Client
