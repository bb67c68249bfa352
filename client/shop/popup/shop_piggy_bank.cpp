/*
 * Works out how full the piggy bank is and plays an effect on its icon when that changes enough.
 * Start draws it once and then has Refresh called every second, which compares the shop row and
 * the clock with the state kept from the call before. Poke only reads that state.
 */
#include "client/shop/popup/shop_piggy_bank.h"

#include <algorithm>

#include "client/app/session/vantor_client.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"
#include "logic/shop/items/shop_item_info.h"

namespace Client {

using namespace GameLogic;
using Vantor::VantDuration;

namespace {

constexpr float RefreshSeconds = 1;

bool CanBeTaken(const PlayerModel& player) {
    const ShopItemInfo* row = player.Config().ShopItems.TryGetValue(ShopItemId::DailyDeal_PiggyBank);
    return row && row->ActualItem && row->ActualItem->GetAmountsLeft(player) != 0;
}

} // namespace

float ShopPiggyBank::Fill(const PlayerModel& player) {
    if (CanBeTaken(player)) return 1;

    const VantDuration day = VantDuration::FromDays(1);
    const VantDuration left =
        PlayerLocalCalendar::GetExactTimeOfNextLocalDayStart(player.CurrentLocalTime()) - player.CurrentTime();
    // With 18 of 24 hours left the share is 1 - 0.75 = 0.25. More than 24 hours left would give
    // less than 0, hence the clamp.
    const float share = 1 - static_cast<float>(left.Milliseconds) / static_cast<float>(day.Milliseconds);
    return std::clamp(share, 0.0f, 1.0f);
}

void ShopPiggyBank::Start() {
    _icon->SetOn(true);
    Refresh();
    CallRepeatedly(RefreshSeconds, RefreshSeconds, [this] { Refresh(); });
}

void ShopPiggyBank::Refresh() {
    const auto player = VantorClient::PlayerModel();
    if (!player) return;

    const bool ready = CanBeTaken(*player);
    const float fill = Fill(*player);
    _icon->SetProgress(fill);
    if (ready) {
        // The exchange returns the former state, so the effect plays once, on the change, and not
        // every second.
        if (!std::exchange(_ready, true)) _icon->PlayFullEffect();
        return;
    }
    if (std::exchange(_ready, false)) {
        _icon->PlayEmptiedEffect();
        _lastCoinFill = fill;
        return;
    }
    // The starting value of -1 lets the first coin drop at any fill; the next one needs 1/24 more,
    // an hour's worth.
    if (_lastCoinFill < 0 || fill - _lastCoinFill >= CoinStep) {
        _icon->PlayAddEffect();
        _lastCoinFill = fill;
    }
}

void ShopPiggyBank::Poke() {
    if (!_ready) _icon->PlayCanNotAddEffect();
}

} // namespace Client
