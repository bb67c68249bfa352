// How the purchases of a shop item are counted and recorded. A limiter never refuses a purchase: it reports how many
// are left, and the caller decides.
#pragma once

#include "logic/shop/shop_item_id.h"
#include "logic/vocabulary.h"

namespace GameLogic {

/// The number of purchases left of something that has no limit.
inline constexpr int32_t UnlimitedPurchases = -1;

namespace PurchaseLimiterType {
inline constexpr int32_t NoLimit = 1;
inline constexpr int32_t CurrentEventSale = 2; // reserved: no limiter has it
inline constexpr int32_t Daily = 3;
inline constexpr int32_t NoLimitButRecord = 4;
inline constexpr int32_t StoryEventSale = 5;
inline constexpr int32_t DailyNoLimit = 6;
} // namespace PurchaseLimiterType

/// Unless a kind says otherwise, there is no limit, all purchases ever made count, and each one is recorded.
class IPurchaseLimiter {
public:
    virtual ~IPurchaseLimiter() = default;

    virtual int32_t RemainingPurchasesFor(const PlayerModel& player, ShopItemId id) const;
    /// The count by which a price curve prices the next purchase.
    virtual int32_t PurchasesCount(const PlayerModel& player, ShopItemId id) const;
    virtual void RecordPurchase(PlayerModel& player, ShopItemId id) const;
};
VANT_DECLARE(IPurchaseLimiter);

/// Records nothing, so a price never rises.
struct NoLimitPurchaseLimiter final : IPurchaseLimiter {
    void RecordPurchase(PlayerModel& player, ShopItemId id) const override {}
};
VANT_DECLARE(NoLimitPurchaseLimiter);

struct NoLimitButRecordPurchaseLimiter final : IPurchaseLimiter {};
VANT_DECLARE(NoLimitButRecordPurchaseLimiter);

/// For the sales of a story event, whose histories are erased when the next event board starts.
struct StoryEventSalePurchaseLimiter final : IPurchaseLimiter {};
VANT_DECLARE(StoryEventSalePurchaseLimiter);

/// Counts the purchases since the player's local midnight.
struct DailyNoLimitPurchaseLimiter final : IPurchaseLimiter {
    int32_t PurchasesCount(const PlayerModel& player, ShopItemId id) const override;
};
VANT_DECLARE(DailyNoLimitPurchaseLimiter);

struct DailyPurchaseLimiter final : IPurchaseLimiter {
    DailyPurchaseLimiter() = default;
    explicit DailyPurchaseLimiter(int32_t purchasesPerDay) : PurchasesPerDay(purchasesPerDay) {}

    int32_t RemainingPurchasesFor(const PlayerModel& player, ShopItemId id) const override;
    int32_t PurchasesCount(const PlayerModel& player, ShopItemId id) const override;

    /// A limit above `StoreStatus::PurchaseHistoryLength` is never reached, since older records are forgotten.
    int32_t PurchasesPerDay = 0;
};
VANT_DECLARE(DailyPurchaseLimiter);

} // namespace GameLogic
