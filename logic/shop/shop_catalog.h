// What the shop has on sale for a player: tab by tab, by id, and as a whole. Rows come in the order of the library.
#pragma once

#include <string_view>
#include <vector>

#include "logic/shop/items/shop_item_info.h"

namespace GameLogic {

namespace ShopExtensions {

inline constexpr std::string_view CoinsShopCategory = "Coins";
inline constexpr std::string_view DiamondsShopCategory = "Diamonds";
inline constexpr std::string_view SeasonalShopCategory = "Seasonal";
inline constexpr std::string_view DailyShopCategory = "Daily";
inline constexpr std::string_view BoxesShopCategory = "Boxes";
inline constexpr std::string_view EnergyShopCategory = "Energy";
inline constexpr std::string_view OrrithShopCategory = "OrrithEvent";
inline constexpr std::string_view QuessaShopCategory = "QuessaEvent";
inline constexpr std::string_view TinCanShopCategory = "TinCanEvent";

using Rows = std::vector<const ShopItemInfo*>;

std::vector<const RealMoneyItem*> ShopCoins(const SharedGameConfig& config, const PlayerModel& player);
std::vector<const RealMoneyItem*> ShopDiamonds(const SharedGameConfig& config, const PlayerModel& player);
/// Whatever their requirements.
Rows ShopSeasonalEvent(const SharedGameConfig& config);
Rows ShopBoxes(const SharedGameConfig& config, const PlayerModel& player);
Rows ShopDaily(const SharedGameConfig& config, const PlayerModel& player);
Rows ShopEnergy(const SharedGameConfig& config, const PlayerModel& player);
Rows ShopStoryEvent(const SharedGameConfig& config, const PlayerModel& player, std::string_view category);
Rows ShopStoryEvents(const SharedGameConfig& config, const PlayerModel& player);

/// The daily deal that sells the item, or `None`.
ShopItemId ToShopItem(ItemType item);

} // namespace ShopExtensions

namespace ShopItemFinder {

/// A flash sale of the current stock comes before a row with the same id. Null when there is neither.
Shared<const IShopItem> FindWith(ShopItemId id, const PlayerModel& player);

} // namespace ShopItemFinder

namespace DeterministicOfferGenerator {

/// The rotating stock, then every row whose requirements the player meets.
std::vector<ShopItemId> GetShopItems(const PlayerModel& player);
/// Draws a new rotating stock, which advances the player's generator.
std::vector<ShopItemId> GetRotatingOfferItems(PlayerModel& player);

} // namespace DeterministicOfferGenerator

} // namespace GameLogic
