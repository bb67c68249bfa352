// Draws the shop's rotating stock from the items that the player has discovered, and turns a stock into flash sales.
#pragma once

#include <vector>

#include "logic/shop/items/shop_item.h"
#include "logic/shop/rotating/rotating_offer_definition.h"

namespace GameLogic {

namespace RotatingOfferExtensions {

inline constexpr int32_t HowManyToRoll = 6;
inline constexpr int32_t HowManyCompleteRerollsToDoAtMax = 3;
/// The price of drawing a new stock ahead of time.
inline constexpr ShopPrice ResetCost{Currencies::Diamonds, 20};

/// Advances the player's generator. A stock that has an item twice is drawn again, but the last attempt stands.
std::vector<ShopItemId> RollRotatingOffers(PlayerModel& player);
bool PlayerHasSeenAtLeastOneItemInGroup(const RotatingOfferGroupDefinition& group, IsItemDiscovered isDiscovered);
/// From the first group that has the id; null when none has.
const RotatingOfferDefinition* LookupRotatingOffer(const PlayerModel& player, ShopItemId id);
/// Each id once for every group that has it.
std::vector<ShopItemId> GetRotatingOffers(const PlayerModel& player, const std::vector<ShopItemId>& ids);

} // namespace RotatingOfferExtensions

namespace FlashSaleDefinitions {

/// Passes over an id that a config update has removed since the stock was drawn.
OrderedDictionary<ShopItemId, Shared<const IShopItem>> GetFlashSaleItems(const PlayerModel& player,
                                                                         const std::vector<ShopItemId>& ids);
/// The item goes to the garage, whichever board the shop was opened from.
void AfterPurchase(PlayerModel& player, ItemType item, ShopItemId id);

} // namespace FlashSaleDefinitions

} // namespace GameLogic
