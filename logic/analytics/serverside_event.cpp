/*
 * Registers the common base of the server side analytics events and fills it from a player model.
 */
#include "logic/analytics/serverside_event.h"

#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(AnalyticsServersideEventBase, "Analytics",
    Base(PlayerEventBase),
    Member(100, AssociationId),
    Member(101, SessionId),
    Member(102, SaldoEnergy),
    Member(103, SaldoDiamonds),
    Member(104, SaldoCoins),
    Member(105, SaldoXp),
    Member(106, PlayerLevel),
    Computed(EventType),
    Computed(EventName));

// Takes the balances and the level as values, so later wallet changes do not reach an event
// already built. PlayerIdentity and Wallet are dereferenced, so the model must hold both before
// any event is made.
AnalyticsServersideEventBase::AnalyticsServersideEventBase(const PlayerModel& player)
    : AssociationId(player.PlayerIdentity->GetAssociationIdentifier()),
      SessionId(std::to_string(player.SessionToken.Value)),
      SaldoEnergy(player.Wallet->GetAmountOfEnergy()),
      SaldoDiamonds(player.Wallet->GetAmountOfDiamonds()),
      SaldoCoins(player.Wallet->GetAmountOfCoins()),
      SaldoXp(player.Wallet->GetAmountOfExperience()),
      PlayerLevel(player.PlayerLevel()) {}

} // namespace GameLogic
