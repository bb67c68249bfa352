// What each kind of reward does to the player who receives it.
#include <algorithm>

#include "logic/analytics/currency_log_events.h"
#include "logic/analytics/player_log_events.h"
#include "logic/analytics/reward_analytics.h"
#include "logic/board/behaviours/portal.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/purchase_contents.h"

namespace GameLogic {
namespace {

// Turns a borrowed pointer that may be null into a Nullable holding its own copy, so the wallet
// and the event stream get a value that no longer depends on the caller's object.
Nullable<AnalyticsContext> Copy(const AnalyticsContext* context) {
    if (!context) return nullptr;
    return *context;
}

// Serves board events and shop events alike. The points are dropped without an error when the
// player has no state for the event or the event is not active.
template <class EventSet>
void AddPointsIfActive(EventSet& events, EventId eventId, int32_t points, const PlayerModel& player) {
    auto* event = events.TryGetState(eventId);
    if (event && event->IsActive(player)) event->AddPoints(points);
}

} // namespace

void RewardCoins::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    player.Wallet->AddCoins(Amount, Source, ItemType::None, Copy(context));
}

void RewardExperience::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    player.Wallet->AddExperience(Amount, Source, ItemType::None, Copy(context));
}

void RewardDiamonds::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    player.Wallet->AddDiamonds(Amount, Source, ItemType::None, Copy(context));
    // Bought diamonds are counted on top of the normal grant. With Amount 100 and the source
    // IAPPurchase both calls get 100; with another source only the first call is made.
    if (Source == CurrencySource::IAPPurchase) player.Wallet->AddBoughtDiamonds(Amount);
}

void RewardScrews::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    player.Wallet->AddScrews(Amount, Source, ItemType::None, Copy(context));
}

void RewardEnergy::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    player.Wallet->AddEnergy(Amount, Source, ItemType::None, Copy(context));
}

void RewardEventCurrency::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    player.Wallet->AddEventCurrency(EventCurrencyId, Amount, Source, Copy(context));
}

// The pocket gets the items one at a time, while the event stream and the analytics get one record
// each for the whole reward. With Amount 0 no item is added, yet both records still go out.
void RewardItem::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    const ItemDefinition& item = Item();
    BoardEventModel* boardEvent = PlayerExtensions::FindActiveEventOfBoard(player, MergeBoardId);
    // A portal is the way into an event, so it must not wait behind other items.
    const bool goesFirst = item.PortalFeatures && item.PortalFeatures->IsPortal;
    for (int32_t i = 0; i < Amount; ++i) {
        // Each copy of a portal is sent to the first slot, not just the first copy.
        if (goesFirst) {
            player.Wallet->AddItemToFirstSlotInPocket(item.ConfigKey, MergeBoardId, boardEvent);
        } else {
            player.Wallet->AddItemToPocket(item.ConfigKey, MergeBoardId, boardEvent);
        }
    }

    // This event does not carry the amount; the analytics record below does. For Amount 3 there
    // are three pocket calls, one event here and one analytics record saying 3.
    player.EventStream().Event(PlayerEventGainedItem(item.ConfigKey, FromSupport, Source, Copy(context)));
    AnalyticsPlayerItemRewardGained gained(player, Source);
    gained.ItemName = EnumToString(item.ConfigKey);
    gained.Amount = Amount;
    player.SendAnalyticsEvent(gained);
}

void RewardIAP::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    const InAppProductInfo* product = player.Config().LookupProductInfo(IAPTag);
    // A tag that the config does not know is logged and gives nothing. Returning here also keeps
    // the gained event from being recorded for a product that was not handed out.
    if (!product) {
        player.Log.Error("Unable to find reward for player [tag={0}]", IAPTag);
        return;
    }
    product->Consume(player);
    player.EventStream().Event(PlayerEventGainedIAP(product->ConfigKey()));
}

// Works in three steps whose order matters: lower RemoveAmount to what the player has, take it,
// then report it. The first step writes to the reward itself, which is possible in a const method
// because the field is mutable.
void NegativeReward::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    Wallet& wallet = *player.Wallet;
    if (Currency == Currencies::EventCurrency) {
        // Event currencies are counted per id, so the balance is read directly: with 30 in the
        // wallet and 50 to remove, RemoveAmount becomes 30.
        RemoveAmount = std::min(RemoveAmount, wallet.GetEventCurrencyCount(EventCurrencyId));
    } else if (const Affordability affordability = wallet.CanAfford(Currency, RemoveAmount); !affordability) {
        // For the other currencies the wallet reports the shortfall: if 50 is to be removed and 20
        // is missing, 30 remains.
        RemoveAmount -= affordability.Missing;
    }

    wallet.TryToUse(Currency, RemoveAmount, CurrencySink::SupportRemovedFromUser, ItemType::None, EventCurrencyId,
                    Copy(context));
    // Read after the removal, so the event holds the new balance next to the lowered amount.
    const int64_t totalAfterRemove = wallet.GetCurrencyAmount(Currency, EventCurrencyId);
    player.EventStream().Event(PlayerEventSupportReducedCurrency(Currency, RemoveAmount, totalAfterRemove));
}

void RewardDecoration::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    player.ProgressState->AddNewDecoration(DecorationId);
}

// The config decides which event sets are asked. The two checks are independent, so an id found in
// both tables can earn points in both.
void RewardEventPoints::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    const SharedGameConfig& config = player.Config();
    if (config.BoardEvents.ContainsKey(EventId)) AddPointsIfActive(*player.BoardEvents, EventId, Amount, player);
    if (config.ShopEvents.ContainsKey(EventId)) AddPointsIfActive(*player.ShopEvents, EventId, Amount, player);
}

void RewardExtendGameEvents::Consume(PlayerModel& player, const AnalyticsContext* context) const {
    if (!player.BoardEvents->TryExtendLatestActivation(EventId, player)) {
        // The player has paid for nothing; support finds the purchase by these two records.
        player.EventStream().Event(StaleGameEventExtensionPurchase(EventId));
        player.ShopEvents->StaleExtensionPurchaseInfos.push_back({EventId, player.CurrentTime()});
        return;
    }
    // Reached only once the board event has been extended. The result for the shop event is not
    // looked at, so the board event keeps its extra time either way.
    if (const auto& shopEvent = player.Config().BoardEvents[EventId].HintedShopEvent) {
        player.ShopEvents->TryExtendLatestActivation(shopEvent.Key(), player);
    }
}

} // namespace GameLogic
