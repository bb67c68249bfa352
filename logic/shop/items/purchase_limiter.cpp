/*
 * Answers how many purchases of a shop item count and how many are left, from the records in the
 * player's store status. The base class counts the whole tracked history and sets no limit, while
 * the daily kinds count only the records of the player's current local day. Recording a purchase
 * is a separate call, and later counts, and the prices based on them, depend on it.
 */
#include "logic/shop/items/purchase_limiter.h"

#include <algorithm>

#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"
#include "logic/shop/store_status.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

/// Past purchases are dated by the player's present time zone, so travelling moves them between days.
int64_t BoughtToday(const PlayerModel& player, ShopItemId id) {
    const int64_t today = PlayerLocalCalendar::LocalDaySinceEpoch(player);
    int64_t bought = 0;
    for (const StoreStatus::PurchaseRecord& record : player.StoreStatus->TrackedItemPurchases(id)) {
        // Adds up quantities and not records, so two records of today with quantities 1 and 2
        // count as 3.
        if (PlayerLocalCalendar::LocalDaySinceEpoch(player, record.LastPurchase) == today) bought += record.Quantity;
    }
    return bought;
}

} // namespace

VANT_ABSTRACT(IPurchaseLimiter, "GameLogic.Shop",
    AllowNoMembers);

VANT_CLASS(NoLimitPurchaseLimiter, "GameLogic.Shop",
    Base(IPurchaseLimiter), TypeCode(PurchaseLimiterType::NoLimit));

VANT_CLASS(DailyPurchaseLimiter, "GameLogic.Shop",
    Base(IPurchaseLimiter), TypeCode(PurchaseLimiterType::Daily),
    Member(1, PurchasesPerDay));

VANT_CLASS(NoLimitButRecordPurchaseLimiter, "GameLogic.Shop",
    Base(IPurchaseLimiter), TypeCode(PurchaseLimiterType::NoLimitButRecord));

VANT_CLASS(StoryEventSalePurchaseLimiter, "GameLogic.Shop",
    Base(IPurchaseLimiter), TypeCode(PurchaseLimiterType::StoryEventSale));

VANT_CLASS(DailyNoLimitPurchaseLimiter, "GameLogic.Shop",
    Base(IPurchaseLimiter), TypeCode(PurchaseLimiterType::DailyNoLimit));

int32_t IPurchaseLimiter::RemainingPurchasesFor(const PlayerModel& player, ShopItemId id) const {
    return UnlimitedPurchases;
}

int32_t IPurchaseLimiter::PurchasesCount(const PlayerModel& player, ShopItemId id) const {
    return static_cast<int32_t>(player.StoreStatus->TrackedItemPurchaseCount(id));
}

// Each call records a single unit at the player's current time, which later decides the day it
// counts for.
void IPurchaseLimiter::RecordPurchase(PlayerModel& player, ShopItemId id) const {
    player.StoreStatus->TrackedItemRecordPurchase(id, player.CurrentTime(), 1);
}

// Only the count is daily: the number left stays unlimited, and a price based on this count starts
// over each local day.
int32_t DailyNoLimitPurchaseLimiter::PurchasesCount(const PlayerModel& player, ShopItemId id) const {
    return static_cast<int32_t>(BoughtToday(player, id));
}

int32_t DailyPurchaseLimiter::RemainingPurchasesFor(const PlayerModel& player, ShopItemId id) const {
    // The floor of zero also keeps the result apart from `UnlimitedPurchases`, which is -1: with a
    // limit of 3 and 4 bought today, the bare difference would read as no limit at all.
    return static_cast<int32_t>(std::max<int64_t>(0, PurchasesPerDay - BoughtToday(player, id)));
}

int32_t DailyPurchaseLimiter::PurchasesCount(const PlayerModel& player, ShopItemId id) const {
    return static_cast<int32_t>(BoughtToday(player, id));
}

} // namespace GameLogic
