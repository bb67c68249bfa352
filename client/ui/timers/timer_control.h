// A countdown: a label that is rewritten at an interval, and optionally an icon that fills up meanwhile. It hides its
// object when the time is up. `TimerBadge` is one ready to use.
#pragma once

#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_time.h"

namespace Client {

class TimerControl : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, timerLabel)
    ENGINE_OPTIONAL_REFERENCE(Engine::Picture, timerIcon)
    ENGINE_PROPERTY(float, updateFrequencyInSeconds, 1)

public:
    using OptionalTime = Vantor::Nullable<Vantor::VantTime>;
    using OptionalDuration = Vantor::Nullable<Vantor::VantDuration>;

    // A missing value hides the timer. While it counts, another start is refused with a warning: `Stop` it first.

    /// Counts by the player's clock, or outside a session by the SDK's. The icon is left alone.
    void Initialize(OptionalTime finalTime);
    void Initialize(OptionalTime startTime, OptionalTime finalTime);
    /// Counts intervals, each rounded to whole seconds, and reads no clock.
    void Initialize(OptionalDuration totalDuration, OptionalDuration remainingDuration);

    void SetText(QAnyStringView text);
    void SetIconFill(float fillRatio);

    /// Leaves the timer on screen.
    void Stop();
    void Hide();
    bool IsCounting() const { return _countdown.IsRunning(); }

protected:
    void OnDisable() override { Stop(); }

private:
    void StartCountdown(Engine::Routine countdown);
    Engine::Routine CountDownTo(OptionalTime startsAt, Vantor::VantTime endsAt);
    Engine::Routine CountIntervals(Vantor::VantDuration total, Vantor::VantDuration remaining);
    void FillIcon(float from, Vantor::VantDuration duration);

    Engine::RoutineHandle _countdown;
    Engine::Tween _timerIconTween;
};

} // namespace Client
