// What the player's event log says about items, pockets, daily tasks and gifts from support. These go straight to the
// event stream, whether or not the player is online.
#pragma once

#include "logic/player/analytics_context.h"
#include "logic/player/wallet/currencies.h"
#include "logic/player/wallet/wallet_events.h"
#include "sdk/features/analytics/analytics_event.h"
#include "sdk/features/purchases/in_app_product_id.h"

namespace GameLogic {

// One item sale, with the item and the currency amount it brought. The default constructor has to
// be written out because the one with arguments would otherwise suppress it; the other entries
// below follow the same pattern.
struct PlayerEventSoldItem final : PlayerEventBase {
    Currencies Currency{};
    int64_t Amount = 0;
    ItemType SoldItemType{};

    PlayerEventSoldItem() = default;
    PlayerEventSoldItem(Currencies currency, int64_t amount, ItemType soldItemType)
        : Currency(currency), Amount(amount), SoldItemType(soldItemType) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventSoldItem);

// A currency deduction by support. The entry only records the numbers handed to it and does not
// touch the wallet.
struct PlayerEventSupportReducedCurrency final : PlayerEventBase {
    Currencies Currency{};
    int64_t Amount = 0;
    // Balance left after the deduction, supplied by the caller and not worked out from Amount.
    int64_t TotalAfterRemove = 0;

    PlayerEventSupportReducedCurrency() = default;
    PlayerEventSupportReducedCurrency(Currencies currency, int64_t amount, int64_t totalAfterRemove)
        : Currency(currency), Amount(amount), TotalAfterRemove(totalAfterRemove) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventSupportReducedCurrency);

struct PlayerEventGainedItem final : PlayerEventBase {
    // The type is written with its namespace because the member takes the same name, which hides
    // the type inside this struct.
    GameLogic::ItemType ItemType{};
    // True when support gave the item; it changes the verb in the description.
    bool IsSupportGiven = false;
    CurrencySource Source{};
    // May be null, in which case the entry carries no context. The constructor takes it by value
    // and moves it in.
    Nullable<GameLogic::AnalyticsContext> AnalyticsContext;

    PlayerEventGainedItem() = default;
    PlayerEventGainedItem(GameLogic::ItemType itemType, bool isSupportGiven, CurrencySource source,
                          Nullable<GameLogic::AnalyticsContext> analyticsContext)
        : ItemType(itemType),
          IsSupportGiven(isSupportGiven),
          Source(source),
          AnalyticsContext(std::move(analyticsContext)) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventGainedItem);

struct PlayerEventGainedIAP final : PlayerEventBase {
    InAppProductId ProductId;

    PlayerEventGainedIAP() = default;
    // Marked explicit so that a bare product id does not turn into a log entry by implicit
    // conversion.
    explicit PlayerEventGainedIAP(InAppProductId productId) : ProductId(productId) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventGainedIAP);

struct PlayerDailyTaskCompleted final : PlayerEventBase {
    ItemType Wanted{};
    ItemType Reward{};

    PlayerDailyTaskCompleted() = default;
    // Both arguments share one type, so a swapped call would compile and log the reward as the
    // wanted item. The wanted item comes first.
    PlayerDailyTaskCompleted(ItemType wanted, ItemType reward) : Wanted(wanted), Reward(reward) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerDailyTaskCompleted);

// Separate from PlayerDailyTaskCompleted: it records a reward alone, with no wanted item, and has
// code 8 instead of 7.
struct PlayerDailyTaskFinalRewardCollected final : PlayerEventBase {
    ItemType Reward{};

    PlayerDailyTaskFinalRewardCollected() = default;
    explicit PlayerDailyTaskFinalRewardCollected(ItemType reward) : Reward(reward) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerDailyTaskFinalRewardCollected);

struct PlayerEventSupportRemovedItem final : PlayerEventBase {
    GameLogic::ItemType ItemType{};
    MergeBoardId BoardId;

    PlayerEventSupportRemovedItem() = default;
    PlayerEventSupportRemovedItem(GameLogic::ItemType itemType, MergeBoardId boardId)
        : ItemType(itemType), BoardId(boardId) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventSupportRemovedItem);

// Has its own type code, 11, apart from the 12 of PlayerPocketChanged, and holds no count.
struct PlayerMovedItemFromPocketToBoard final : PlayerEventBase {
    ItemType Item{};
    MergeBoardId BoardId;

    PlayerMovedItemFromPocketToBoard() = default;
    PlayerMovedItemFromPocketToBoard(ItemType item, MergeBoardId boardId) : Item(item), BoardId(boardId) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerMovedItemFromPocketToBoard);

struct PlayerPocketChanged final : PlayerEventBase {
    ItemType Item{};
    MergeBoardId BoardId;
    // Has to be read together with ChangeType, which tells what happened to these pieces; the
    // count alone does not.
    int32_t Count = 0;
    PlayerPocketChangeEventType ChangeType{};

    PlayerPocketChanged() = default;
    PlayerPocketChanged(ItemType item, MergeBoardId boardId, int32_t count, PlayerPocketChangeEventType changeType)
        : Item(item), BoardId(boardId), Count(count), ChangeType(changeType) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerPocketChanged);

struct PlayerEventGarageCleanupStarted final : PlayerEventBase {
    GarageCleanupEventId EventId;

    PlayerEventGarageCleanupStarted() = default;
    explicit PlayerEventGarageCleanupStarted(GarageCleanupEventId eventId) : EventId(eventId) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventGarageCleanupStarted);

} // namespace GameLogic
