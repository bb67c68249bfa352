/*
 * Answers what is on sale by filtering the config's shop rows by category and by the player's
 * requirements, and by joining them with the rotating stock kept in StoreStatus. The tab functions
 * are thin choices of category over the same few helpers. They return pointers into the config,
 * which must outlive the results. A newly drawn stock shows up here only after it has been stored
 * in StoreStatus, since drawing does not store it.
 */
#include "logic/shop/shop_catalog.h"

#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/shop/rotating/rotating_offers.h"
#include "logic/shop/store_status.h"

namespace GameLogic {

namespace ShopExtensions {
namespace {

// An unknown category gives an empty list. Requirements are not looked at here; OfferedRowsOf adds
// that filter.
Rows RowsOf(const SharedGameConfig& config, std::string_view category) {
    const ShopCategoryId id = ShopCategoryId::FromString(category);
    Rows rows;
    for (const ShopItemInfo& row : config.ShopItems.Values()) {
        if (row.ShopCategory == id) rows.push_back(&row);
    }
    return rows;
}

Rows OfferedRowsOf(const SharedGameConfig& config, const PlayerModel& player, std::string_view category) {
    Rows rows = RowsOf(config, category);
    std::erase_if(rows, [&](const ShopItemInfo* row) { return !row->IsOfferedTo(player); });
    return rows;
}

// Rows whose item is of another kind are dropped silently, so the result can be shorter than
// `rows`. The pointers refer to the items that the rows hold.
std::vector<const RealMoneyItem*> RealMoneyItemsOf(const Rows& rows) {
    std::vector<const RealMoneyItem*> items;
    for (const ShopItemInfo* row : rows) {
        if (const auto* item = row->ActualItem.As<RealMoneyItem>()) items.push_back(item);
    }
    return items;
}

} // namespace

std::vector<const RealMoneyItem*> ShopCoins(const SharedGameConfig& config, const PlayerModel& player) {
    return RealMoneyItemsOf(OfferedRowsOf(config, player, CoinsShopCategory));
}

std::vector<const RealMoneyItem*> ShopDiamonds(const SharedGameConfig& config, const PlayerModel& player) {
    return RealMoneyItemsOf(OfferedRowsOf(config, player, DiamondsShopCategory));
}

Rows ShopSeasonalEvent(const SharedGameConfig& config) {
    return RowsOf(config, SeasonalShopCategory);
}

Rows ShopBoxes(const SharedGameConfig& config, const PlayerModel& player) {
    return OfferedRowsOf(config, player, BoxesShopCategory);
}

Rows ShopDaily(const SharedGameConfig& config, const PlayerModel& player) {
    return OfferedRowsOf(config, player, DailyShopCategory);
}

Rows ShopEnergy(const SharedGameConfig& config, const PlayerModel& player) {
    return OfferedRowsOf(config, player, EnergyShopCategory);
}

Rows ShopStoryEvent(const SharedGameConfig& config, const PlayerModel& player, std::string_view category) {
    return OfferedRowsOf(config, player, category);
}

Rows ShopStoryEvents(const SharedGameConfig& config, const PlayerModel& player) {
    Rows rows;
    // The order of this list is the order of the events in the result; within an event the rows
    // keep the config's order.
    for (const std::string_view category : {QuessaShopCategory, OrrithShopCategory, TinCanShopCategory}) {
        const Rows ofEvent = ShopStoryEvent(config, player, category);
        rows.insert(rows.end(), ofEvent.begin(), ofEvent.end());
    }
    return rows;
}

// Only these six items have a daily deal. A new deal needs its own case here, or its item maps to
// `None`.
ShopItemId ToShopItem(ItemType item) {
    switch (item) {
        case ItemType::PiggyBank_01: return ShopItemId::DailyDeal_PiggyBank;
        case ItemType::EnergyChest_01: return ShopItemId::DailyDeal_EnergyChest;
        case ItemType::SimpleBrownBox_01: return ShopItemId::DailyDeal_SimpleBrownBox;
        case ItemType::ClothCoveredBrownBox_01: return ShopItemId::DailyDeal_ClothCoveredBrownBox;
        case ItemType::BlueBox_01: return ShopItemId::DailyDeal_BlueBox;
        case ItemType::RedBox_01: return ShopItemId::DailyDeal_RedBox;
        default: return ShopItemId::None;
    }
}

} // namespace ShopExtensions

// Builds the sales of the whole stock to look up one id. The returned pointer shares ownership, so
// the sale lives on after the local dictionary is gone. A plain row is returned without a check of
// its requirements, unlike in GetShopItems.
Shared<const IShopItem> ShopItemFinder::FindWith(ShopItemId id, const PlayerModel& player) {
    const auto flashSales =
        FlashSaleDefinitions::GetFlashSaleItems(player, player.StoreStatus->GetCurrentRotatingOfferItems());
    if (const auto* flashSale = flashSales.TryGetValue(id)) return *flashSale;

    const ShopItemInfo* row = player.Config().ShopItems.TryGetValue(id);
    return row ? row->ActualItem : nullptr;
}

// Starts from a copy of the stock, so appending does not touch StoreStatus. An id that is both in
// the stock and an offered row is listed twice.
std::vector<ShopItemId> DeterministicOfferGenerator::GetShopItems(const PlayerModel& player) {
    std::vector<ShopItemId> ids = player.StoreStatus->GetCurrentRotatingOfferItems();
    for (const ShopItemInfo& row : player.Config().ShopItems.Values()) {
        if (row.IsOfferedTo(player)) ids.push_back(row.ConfigKey);
    }
    return ids;
}

std::vector<ShopItemId> DeterministicOfferGenerator::GetRotatingOfferItems(PlayerModel& player) {
    return RotatingOfferExtensions::RollRotatingOffers(player);
}

} // namespace GameLogic
