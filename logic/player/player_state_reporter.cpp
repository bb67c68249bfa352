/*
 * Decides whether wallet changes and item discoveries are reported: the wallet callbacks test the
 * watching flag and the handler, while discoveries arrive through a subscription that is made when
 * watching starts.
 */
#include "logic/player/player_state_reporter.h"

#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace GameLogic {

void PlayerStateReporter::StartWatching() {
    _isWatching = true;
    _discoveries = _player.ProgressState->ItemDiscovered.Subscribe([this](ItemType item) {
        if (IsHeard()) ReportDiscovery(item);
    });
}

bool PlayerStateReporter::IsHeard() const {
    return _player.AnalyticsEventHandler.HasHandler();
}

bool PlayerStateReporter::MayChangeState() const {
    return _player.IsRunningOperation;
}

void PlayerStateReporter::OnCurrencyAdded(const CurrencyGain& gain) {
    // Without a handler the event log entry is skipped too, because `ReportGain` makes both.
    if (_isWatching && IsHeard()) ReportGain(gain);
}

void PlayerStateReporter::OnCurrencyRemoved(const CurrencyLoss& loss) {
    if (_isWatching && IsHeard()) ReportLoss(loss);
}

void PlayerStateReporter::OnPocketChanged(const PocketChange& change) {
    if (_isWatching && IsHeard() && change.ChangeType == PlayerPocketChangeEventType::Added) {
        ReportPocketAddition(change);
    }
}

} // namespace GameLogic
