/*
 * Writes the numbers and the countdown of the title bar's counters. A new amount reaches the label
 * at once unless a reward is on its way; then it waits in `_targetAmount` until `FinishReceiving`
 * writes it. The energy counter replaces how an amount is written, and checks its countdown on
 * every update.
 */
#include "client/ui/hud/title_bar_counters.h"

#include "client/app/session/vantor_client.h"
#include "client/app/time/timer.h"
#include "client/ui/texts/loc_man.h"

namespace Client {

using namespace Engine;
using namespace Vantor;

void CurrencyTitleBar::SetAmount(int64_t amount) {
    _targetAmount = amount;
    if (!_isReceiving) UpdateAmount(amount);
}

void CurrencyTitleBar::FinishReceiving() {
    _isReceiving = false;
    UpdateAmount(_targetAmount);
    if (_landingAnimation) _landingAnimation->Play();
}

void CurrencyTitleBar::UpdateAmount(int64_t amount) {
    _text->SetText(QString::number(amount));
}

void EnergyTitleBar::UpdateAmount(int64_t amount) {
    AmountLabel().SetText(_infiniteEnergy ? QString() : QString::number(amount));
}

void EnergyTitleBar::SetInfiniteEnergyEnabled(bool enabled) {
    // The flag must be set before `UpdateAmount`, which reads it and then writes an empty text
    // whatever number it is given.
    _infiniteEnergy = enabled;
    SetActive(_infinityIcon, enabled);
    if (enabled) UpdateAmount(0);
}

void EnergyTitleBar::SetTargetTimer(Nullable<VantTime> target) {
    _targetTimerValue = target;
    UpdateTimer();
}

void EnergyTitleBar::UpdateTimer() {
    if (!VantorClient::PlayerModel()) return;

    // The division truncates, so a target that has just passed still reads as zero for a second.
    constexpr int64_t MillisecondsPerSecond = 1000;
    // With 61,500 ms left this gives 61, at -500 ms it gives 0, and from -1,000 ms on it stays at
    // -1, which is `NoTimer` and hides the timer.
    const int64_t seconds =
        _targetTimerValue
            ? std::max(NoTimer, (*_targetTimerValue - Timer::EstimatedLogicTime()).Milliseconds / MillisecondsPerSecond)
            : NoTimer;
    if (seconds == _currentTimeInSeconds) return;

    _currentTimeInSeconds = seconds;
    _timerText->SetText(seconds == NoTimer ? "" : LocMan::GetFormattedDeltaTime(VantDuration::FromSeconds(seconds)));
    SetActive(_timerBackground, seconds != NoTimer);
}

} // namespace Client
