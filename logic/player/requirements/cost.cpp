/*
 * Describes the costs to the serializer and answers whether a player can afford them. The CanPay
 * without a difference calls the one with it, which a currency cost passes on to the player's
 * wallet and NoCost answers by itself.
 */
#include "logic/player/requirements/cost.h"

#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(ICost, "GameLogic.Config.Costs");

// The protocol knows the kinds only under `ICost`, so a value declared as a `CurrencyCost` can only be null.
VANT_ABSTRACT(CurrencyCost, "GameLogic.Config.Costs");

// CurrencyAmount is declared in CurrencyCost, but each kind lists it because its base here is
// ICost. The type code tells the kinds apart, so a new one needs an unused code.
VANT_CLASS(GameCurrencyCost, "GameLogic.Config.Costs",
    Base(ICost), TypeCode(1),
    Member(1, CurrencyAmount),
    Member(2, Type));

VANT_CLASS(EventCurrencyCost, "GameLogic.Config.Costs",
    Base(ICost), TypeCode(2),
    Member(1, CurrencyAmount),
    Member(2, EventCurrencyId));

VANT_CLASS(NoCost, "GameLogic.Config.Costs",
    Base(ICost), TypeCode(3),
    Member(1, CurrencyAmount));

// The difference is computed and dropped, for callers that need only the answer.
bool ICost::CanPay(const PlayerModel& player) const {
    int64_t difference = 0;
    return CanPay(player, difference);
}

bool CurrencyCost::CanPay(const PlayerModel& player, int64_t& difference) const {
    return player.Wallet->CanAfford(*this, &difference);
}

void CurrencyCost::WithdrawFrom(PlayerModel& player) const {
    throw NotImplementedException("A currency cost is paid through the wallet");
}

std::string GameCurrencyCost::ToString() const {
    return Format("Currency {0} {1}", Type, CurrencyAmount);
}

Currencies EventCurrencyCost::Currency() const {
    return Currencies::EventCurrency;
}

std::string EventCurrencyCost::ToString() const {
    return Format("EventCurrency {0} {1}", EventCurrencyId, CurrencyAmount);
}

Currencies NoCost::Currency() const {
    return Currencies::None;
}

// The wallet is not asked, so this passes at any balance, and the difference is 0 rather than what
// the player has left.
bool NoCost::CanPay(const PlayerModel& player, int64_t& difference) const {
    difference = 0;
    return true;
}

} // namespace GameLogic
