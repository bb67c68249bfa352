/*
 * Compares the current quarter cycle with the last one seen on each update, and raises the event
 * when the shop's last refresh lies behind it. Starting and resuming both reset the tracking,
 * which makes the next update with a player skip its check.
 */
#include "client/shop/offers/rotating_offers.h"

#include "client/app/session/vantor_client.h"
#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"
#include "logic/shop/store_status.h"
#include "sdk/core/logging/clog.h"

namespace Client {

void RotatingOfferController::RestartTracking() {
    _waitOneFrame = true;
    _lastSeenCycleNumber = NoCycleSeen;
}

void RotatingOfferController::Start() {
    RestartTracking();
}

void RotatingOfferController::OnApplicationPause(bool paused) {
    if (!paused) RestartTracking();
}

void RotatingOfferController::Update() {
    const auto player = VantorClient::PlayerModel();
    if (!player) return;
    if (_waitOneFrame) {
        _waitOneFrame = false;
        return;
    }
    CheckCycle(
        GameLogic::PlayerLocalCalendar::CalculateCurrentQuarterCycleNumberFromLocalEpoch(player->CurrentLocalTime()),
        player->StoreStatus->GetLastShopRefreshCycleNumber());
}

void RotatingOfferController::CheckCycle(int64_t cycleNumber, int64_t lastShopRefreshCycle) {
    if (cycleNumber == _lastSeenCycleNumber) return;
    // Stored before the refresh test, so each cycle is judged once until tracking restarts.
    _lastSeenCycleNumber = cycleNumber;
    // For cycle 12, a last refresh at 11 raises the event and one at 12 does not.
    if (lastShopRefreshCycle >= cycleNumber) return;

    GameLogic::CLog::Log("[RotatingOffers] New cycle has started, new cycle number is: {0}", cycleNumber);
    OffersRotated.Invoke();
}

} // namespace Client
