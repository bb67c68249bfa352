/*
 * Keeps the player's shop state and the tables that describe its members to the serializer.
 * Readers go through OrEmpty and leave a null collection as it is, while writers go through
 * GetOrCreate or replace the collection whole. The class decides only whether a roll is due: the
 * caller makes the roll, then stores its result and its time or cycle through the setters.
 */
#include "logic/shop/store_status.h"

#include "logic/player/player_model.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_STRUCT(DiscoveredOfferImpression, "GameLogic.Shop",
    Member(1, OfferId),
    Member(2, OfferGroupId),
    Member(3, NumActivatedByPlayer));

VANT_CLASS(StoreStatus::PurchaseRecord, "GameLogic.Shop",
    Member(1, LastPurchase),
    Member(2, Quantity));

VANT_CLASS(StoreStatus::PurchaseHistory, "GameLogic.Shop",
    Member(1, AllTimeTotal),
    Member(2, RecentRecords));

// The numbers and the `Named` strings are spelled out apart from the C++ names, so renaming or
// moving a field leaves both as they are.
VANT_CLASS(StoreStatus, "GameLogic.Shop",
    Member(3, _rotatingStock, Named("currentRotatingOfferItemsAndAmounts")),
    Member(9, _currentShopItems, Named("CurrentShopItems")),
    Member(10, _lastShopItemRefreshCycle, Named("LastShopItemRefreshCycle")),
    Member(13, _lastRolledGameLogicVersion, Named("LastRolledGameLogicVersion")),
    Member(14, _shopOfferNextAutoShow, Named("ShopOfferNextAutoShow")),
    Member(15, _seenShopOfferSet, Named("SeenShopOfferSet")),
    Member(16, _lastShopOfferSet, Named("LastShopOfferSet")),
    Member(19, _lastDynamicRefresh, Named("LastDynamicRefresh")),
    Member(20, _recordedPurchases, Named("RecordedPurchases")),
    Member(21, _discoveredOfferImpressions, Named("DiscoveredOfferImpressions")));

StoreStatus::StoreStatus() {
    _rotatingStock.Emplace();
    _currentShopItems.Emplace();
    _recordedPurchases.Emplace();
    _discoveredOfferImpressions.Emplace();
}

std::vector<ShopItemId> StoreStatus::GetCurrentRotatingOfferItems() const {
    std::vector<ShopItemId> ids;
    for (const auto& [id, bought] : _rotatingStock.OrEmpty()) ids.push_back(id);
    return ids;
}

// An id outside the stock reads as 0.
int32_t StoreStatus::GetCurrentRotatingOfferBoughtAmount(ShopItemId id) const {
    return _rotatingStock.OrEmpty().GetValueOrDefault(id);
}

// The first purchase takes the count from 0 to 1. An id that the stock lacks is added to it.
void StoreStatus::CurrentRotatingOfferBought(ShopItemId id) {
    ++_rotatingStock.GetOrCreate().GetOrAdd(id);
}

void StoreStatus::ResetRotatingOffer(const std::vector<ShopItemId>& ids) {
    // Filled aside and moved in last, because Add can throw halfway through. The counts of the old
    // stock go with it, so an id drawn again starts at 0.
    OrderedDictionary<ShopItemId, int32_t> stock;
    for (const ShopItemId id : ids) stock.Add(id, 0);
    _rotatingStock = std::move(stock);
}

bool StoreStatus::ShouldDoQuarterlyUpdate(int64_t cycle) const {
    // The first test covers a new player: the stored cycle is 0, so cycle 0 would not count as
    // later, yet nothing has been rolled.
    return GetCurrentShopItems().empty() || _lastShopItemRefreshCycle < cycle;
}

bool StoreStatus::ShouldDoDynamicUpdate(VantDuration duration, VantTime now) const {
    // The end is inclusive: after a refresh at 12:00 with a duration of 8 hours, the update is due
    // at 20:00 sharp.
    return _lastDynamicRefresh + duration <= now;
}

bool StoreStatus::ShouldAutoShowShopOffer(const PlayerModel& player) const {
    return player.CurrentTime() >= _shopOfferNextAutoShow;
}

bool StoreStatus::TryAddDiscoveredOfferImpression(const DiscoveredOfferImpression& impression) {
    return _discoveredOfferImpressions.GetOrCreate().Add(impression);
}

bool StoreStatus::HasDiscoveredOfferImpression(const DiscoveredOfferImpression& impression) const {
    return _discoveredOfferImpressions.OrEmpty().Contains(impression);
}

int64_t StoreStatus::TrackedItemPurchaseCount(ShopItemId id) const {
    const PurchaseHistory* history = _recordedPurchases.OrEmpty().TryGetValue(id);
    return history ? history->AllTimeTotal : 0;
}

const std::vector<StoreStatus::PurchaseRecord>& StoreStatus::TrackedItemPurchases(ShopItemId id) const {
    // Static, so that the returned reference stays valid. A reference to real records holds only
    // until the history is changed or erased.
    static const std::vector<PurchaseRecord> none;
    const PurchaseHistory* history = _recordedPurchases.OrEmpty().TryGetValue(id);
    return history ? history->RecentRecords.OrEmpty() : none;
}

VantTime StoreStatus::TrackedItemLastPurchase(ShopItemId id) const {
    const std::vector<PurchaseRecord>& records = TrackedItemPurchases(id);
    // The last record is the one added last; times are not compared, so purchases must be recorded
    // in order of time.
    return records.empty() ? VantTime::Epoch : records.back().LastPurchase;
}

void StoreStatus::TrackedItemRecordPurchase(ShopItemId id, VantTime time, int64_t quantity) {
    PurchaseHistory& history = _recordedPurchases.GetOrCreate().GetOrAdd(id);
    history.AllTimeTotal += quantity;

    std::vector<PurchaseRecord>& records = history.RecentRecords.GetOrCreate();
    records.push_back({.LastPurchase = time, .Quantity = 1});
    // Drops the oldest records: the 31st purchase removes one, and a stored list of 45 loses 16
    // after the push. Without the size test a shorter list would give an iterator before its
    // beginning.
    if (records.size() > PurchaseHistoryLength) records.erase(records.begin(), records.end() - PurchaseHistoryLength);
}

void StoreStatus::TrackedItemErasePurchases(ShopItemId id) {
    // Removes the all-time total along with the records, so the item's count reads 0 again.
    if (_recordedPurchases) _recordedPurchases->Remove(id);
}

} // namespace GameLogic
