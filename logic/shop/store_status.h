// The player's side of the shop: the rotating stock, when it was last rolled, and what has been bought and seen.
#pragma once

#include <vector>

#include "logic/shop/discovered_offer_impression.h"
#include "logic/shop/shop_item_id.h"
#include "logic/vocabulary.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {

/// The collections start out empty, but a stored one may be null: it then reads as empty until it is first changed.
class StoreStatus {
    VANT_DECLARE_FRIEND(StoreStatus);

public:
    static constexpr size_t PurchaseHistoryLength = 30;

    struct PurchaseRecord {
        VANT_DECLARE_FRIEND(PurchaseRecord);

        VantTime LastPurchase;
        int64_t Quantity = 0;
    };

    struct PurchaseHistory {
        VANT_DECLARE_FRIEND(PurchaseHistory);

        int64_t AllTimeTotal = 0;
        /// Oldest first; at most `PurchaseHistoryLength`.
        Nullable<std::vector<PurchaseRecord>> RecentRecords;
    };

    StoreStatus();

    // The rotating stock.
    std::vector<ShopItemId> GetCurrentRotatingOfferItems() const;
    int32_t GetCurrentRotatingOfferBoughtAmount(ShopItemId id) const;
    void CurrentRotatingOfferBought(ShopItemId id);
    /// A repeated id throws, and leaves the old stock.
    void ResetRotatingOffer(const std::vector<ShopItemId>& ids);

    // The rolls.
    bool ShouldDoUpdateBasedOnLogicVersion(int32_t version) const { return _lastRolledGameLogicVersion < version; }
    bool ShouldDoQuarterlyUpdate(int64_t cycle) const;
    bool ShouldDoDynamicUpdate(VantDuration duration, VantTime now) const;
    void SetLastCycleLogicVersion(int32_t version) { _lastRolledGameLogicVersion = version; }
    int64_t GetLastShopRefreshCycleNumber() const { return _lastShopItemRefreshCycle; }
    void SetLastQuarterlyCycleNumber(int64_t cycle) { _lastShopItemRefreshCycle = cycle; }
    VantTime GetLastDynamicRefreshTime() const { return _lastDynamicRefresh; }
    void SetLastDynamicRefreshTime(VantTime time) { _lastDynamicRefresh = time; }
    /// What was on sale at the last quarterly roll.
    const std::vector<ShopItemId>& GetCurrentShopItems() const { return _currentShopItems.OrEmpty(); }
    void SetCurrentShopItems(std::vector<ShopItemId> ids) { _currentShopItems = std::move(ids); }

    // The badge and the popup of the offers.
    void IncrementShopOfferSetCount() { ++_lastShopOfferSet; }
    void SetShopOfferLastSeen() { _seenShopOfferSet = _lastShopOfferSet; }
    bool ShouldShowShopOfferNotification() const { return _seenShopOfferSet < _lastShopOfferSet; }
    bool ShouldAutoShowShopOffer(const PlayerModel& player) const;
    /// False when it had been discovered before.
    bool TryAddDiscoveredOfferImpression(const DiscoveredOfferImpression& impression);
    bool HasDiscoveredOfferImpression(const DiscoveredOfferImpression& impression) const;

    // The purchases that the limiters have recorded.
    int64_t TrackedItemPurchaseCount(ShopItemId id) const;
    int64_t GetCurrentEventSaleBoughtAmount(ShopItemId id) const { return TrackedItemPurchaseCount(id); }
    const std::vector<PurchaseRecord>& TrackedItemPurchases(ShopItemId id) const;
    const std::vector<PurchaseRecord>& PurchaseHistoryFor(ShopItemId id) const { return TrackedItemPurchases(id); }
    /// The epoch when there has been none.
    VantTime TrackedItemLastPurchase(ShopItemId id) const;
    /// `quantity` goes to the all-time total only: the record counts 1.
    void TrackedItemRecordPurchase(ShopItemId id, VantTime time, int64_t quantity);
    void TrackedItemErasePurchases(ShopItemId id);

private:
    /// In draw order, each with the number bought of it.
    Nullable<OrderedDictionary<ShopItemId, int32_t>> _rotatingStock;
    Nullable<std::vector<ShopItemId>> _currentShopItems;
    int64_t _lastShopItemRefreshCycle = 0;
    int32_t _lastRolledGameLogicVersion = 0;
    VantTime _shopOfferNextAutoShow;
    int64_t _seenShopOfferSet = 0;
    int64_t _lastShopOfferSet = 0;
    /// The start of the dynamic cycle in which the last dynamic roll was made.
    VantTime _lastDynamicRefresh;
    Nullable<OrderedDictionary<ShopItemId, PurchaseHistory>> _recordedPurchases;
    Nullable<OrderedSet<DiscoveredOfferImpression>> _discoveredOfferImpressions;
};

} // namespace GameLogic
