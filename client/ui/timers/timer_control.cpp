/*
 * Runs a countdown as a routine that rewrites the label, waits and repeats, while a tween fills
 * the icon if the start or the total is known. `Initialize` picks one of two routines: one
 * measures against a clock, the other subtracts fixed steps. Both end in `Hide`, and one handle
 * holds whichever runs, so there is one countdown at a time.
 */
#include "client/ui/timers/timer_control.h"

#include <cmath>

#include "client/app/session/vantor_client.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/type_name.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using Vantor::VantDuration;
using Vantor::VantTime;

namespace {

VantTime Now() {
    const auto player = VantorClient::PlayerModel();
    return player ? player->CurrentTime() : VantTime::Now();
}

/// A span of no length is over.
float ElapsedFraction(VantDuration remaining, VantDuration total) {
    // The zero test keeps the division from a zero total. With 45 of 60 seconds remaining the
    // result is 0.25.
    return total == VantDuration::Zero ? 1 : 1 - remaining / total;
}

} // namespace

void TimerControl::Initialize(OptionalTime finalTime) {
    if (!finalTime) return Hide();
    StartCountdown(CountDownTo(nullptr, *finalTime));
}

void TimerControl::Initialize(OptionalTime startTime, OptionalTime finalTime) {
    if (!startTime || !finalTime) return Hide();
    StartCountdown(CountDownTo(startTime, *finalTime));
}

void TimerControl::Initialize(OptionalDuration totalDuration, OptionalDuration remainingDuration) {
    if (!totalDuration || !remainingDuration) return Hide();
    StartCountdown(CountIntervals(*totalDuration, *remainingDuration));
}

void TimerControl::StartCountdown(Routine countdown) {
    if (IsCounting()) return Vantor::CLog::Warning("TimerControl {0} is already active!", ShortTypeName(typeid(*this)));

    SetActive(this, true);
    _countdown = StartRoutine(std::move(countdown));
}

Routine TimerControl::CountDownTo(OptionalTime startsAt, VantTime endsAt) {
    VantTime now = Now();
    if (startsAt) FillIcon(ElapsedFraction(endsAt - now, endsAt - *startsAt), endsAt - now);

    while (now <= endsAt) {
        // The clock is read anew in each round, so late wake-ups do not add up.
        now = Now();
        SetText(LocMan::GetFormattedDeltaTime(endsAt - now));
        co_await WaitSeconds(_updateFrequencyInSeconds);
    }
    Hide();
}

Routine TimerControl::CountIntervals(VantDuration total, VantDuration remaining) {
    FillIcon(std::clamp(ElapsedFraction(remaining, total), 0.0f, 1.0f), remaining);

    const VantDuration interval = VantDuration::FromSeconds(std::llrint(_updateFrequencyInSeconds));
    while (remaining > VantDuration::Zero) {
        // Subtracted before the text is written: from 10 seconds at an interval of 1, the label
        // runs from 9 to 0, and the timer hides one wait after the 0.
        remaining -= interval;
        SetText(LocMan::GetFormattedDeltaTime(remaining));
        co_await WaitSeconds(_updateFrequencyInSeconds);
    }
    Hide();
}

void TimerControl::FillIcon(float from, VantDuration duration) {
    if (!_timerIcon) return;

    // An earlier tween would go on writing the fill against the new one.
    _timerIconTween.Kill();
    SetIconFill(from);
    const auto seconds = static_cast<float>(duration.ToSecondsDouble());
    _timerIconTween = TweenValue(this, from, 1, seconds, [this](float fill) { SetIconFill(fill); });
    _timerIconTween.SetEase(Ease::Linear);
}

void TimerControl::SetText(QAnyStringView text) {
    if (_timerLabel) _timerLabel->SetText(text);
}

void TimerControl::SetIconFill(float fillRatio) {
    if (_timerIcon) _timerIcon->SetFillAmount(fillRatio);
}

void TimerControl::Stop() {
    _countdown.Stop();
    _timerIconTween.Kill();
}

// The countdowns call this from inside their own routine, which it stops, so it has to stay their
// last step.
void TimerControl::Hide() {
    Stop();
    SetActive(this, false);
}

} // namespace Client
