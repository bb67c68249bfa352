/*
 * Draws a stock in two weighted steps, first a group and then an offer within it, and turns
 * stocked ids back into flash sales by looking them up in the config. Rolling only returns the
 * ids: the player's StoreStatus holds the stock and the number bought of each id, which the sales
 * built here read and raise. The numbers come from the player's generator, so an added, dropped or
 * reordered call to it changes what later rolls give.
 */
#include "logic/shop/rotating/rotating_offers.h"

#include <algorithm>

#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/store_status.h"

namespace GameLogic {

namespace RotatingOfferExtensions {
namespace {

std::vector<ShopItemId> DrawStock(PlayerModel& player) {
    const auto isDiscovered = [&](ItemType item) { return player.ProgressState->HasItemBeenDiscovered(item); };

    std::vector<const RotatingOfferGroupDefinition*> candidates;
    int32_t totalWeight = 0;
    for (const RotatingOfferGroupDefinition& group : player.Config().RotatingOffers.Values()) {
        // RollRotatingOffer gives `None` for a group without a discovered offer, so such a group
        // must not take up a pick.
        if (!PlayerHasSeenAtLeastOneItemInGroup(group, isDiscovered)) continue;
        candidates.push_back(&group);
        totalWeight += group.Weight;
    }

    std::vector<ShopItemId> stock;
    for (int32_t pick = 0; pick < HowManyToRoll; ++pick) {
        // With weights 5, 3 and 2 the total is 10, and a roll of 6 falls to 1 and then to -2,
        // which picks the second group. Once no weight is left, the roll stays at 0, no group is
        // chosen and the generator is not asked, so a stock can hold fewer than `HowManyToRoll`
        // ids.
        int32_t roll = totalWeight >= 1 ? player.Random->NextInt(totalWeight) : 0;
        auto chosen = candidates.begin();
        for (; chosen != candidates.end(); ++chosen) {
            roll -= (*chosen)->Weight;
            if (roll < 0) break;
        }
        if (chosen == candidates.end()) continue;

        // The total must stay the sum of the weights still listed, or a later roll could run past
        // the last group. The erase comes last because it invalidates `chosen`.
        totalWeight -= (*chosen)->Weight;
        stock.push_back((*chosen)->RollRotatingOffer(*player.Random, isDiscovered));
        candidates.erase(chosen);
    }
    return stock;
}

// Compares the items sold, since two different ids can sell the same item. The ids must be ones
// that the config has, as those of a fresh draw are.
bool RepeatsAnItem(const PlayerModel& player, const std::vector<ShopItemId>& stock) {
    OrderedSet<ItemType> items;
    for (const ShopItemId id : stock) {
        const Ptr<const RotatingOfferDefinition> offer = LookupRotatingOffer(player, id);
        if (!items.Add(offer->SoldItemType())) return true;
    }
    return false;
}

} // namespace

std::vector<ShopItemId> RollRotatingOffers(PlayerModel& player) {
    std::vector<ShopItemId> stock = DrawStock(player);
    // The first draw counts towards the limit: with 3, at most two more follow, and the third
    // stock is not checked.
    for (int32_t draws = 1; draws < HowManyCompleteRerollsToDoAtMax && RepeatsAnItem(player, stock); ++draws)
        stock = DrawStock(player);
    return stock;
}

bool PlayerHasSeenAtLeastOneItemInGroup(const RotatingOfferGroupDefinition& group, IsItemDiscovered isDiscovered) {
    for (const auto& [id, offer] : group.Offers.OrEmpty()) {
        if (isDiscovered(offer->SoldItemType())) return true;
    }
    return false;
}

const RotatingOfferDefinition* LookupRotatingOffer(const PlayerModel& player, ShopItemId id) {
    for (const RotatingOfferGroupDefinition& group : player.Config().RotatingOffers.Values()) {
        if (const RotatingOfferDefinition* offer = group.TryGetOfferDefinition(id)) return offer;
    }
    return nullptr;
}

std::vector<ShopItemId> GetRotatingOffers(const PlayerModel& player, const std::vector<ShopItemId>& ids) {
    std::vector<ShopItemId> offered;
    for (const ShopItemId id : ids) {
        for (const RotatingOfferGroupDefinition& group : player.Config().RotatingOffers.Values()) {
            if (group.DoesAnyOfferMatchShopItemId(id)) offered.push_back(id);
        }
    }
    return offered;
}

} // namespace RotatingOfferExtensions

namespace FlashSaleDefinitions {
namespace {

Shared<const IShopItem> MakeFlashSale(const PlayerModel& player, ShopItemId id, const RotatingOfferDefinition& offer) {
    const ItemType item = offer.SoldItemType();
    const auto& cost = Cast<GameCurrencyCost>(*offer.ItemCost);

    auto sale = MakeShared<FlashSaleItem>();
    sale->ItemType = item;
    sale->HowMuchPlayerMustPay = {cost.Currency(), cost.CurrencyAmount};
    // Counted anew at each call, so the number falls as the player buys: 3 allowed and 1 bought
    // leave 2. The callback refers to the player, who must outlive the sale.
    sale->HowManyPlayerCanStillBuy = [&player, id, quantity = offer.Quantity] {
        return quantity - player.StoreStatus->GetCurrentRotatingOfferBoughtAmount(id);
    };
    sale->AfterPurchase = [item, id](PlayerModel& buyer) { AfterPurchase(buyer, item, id); };
    return sale;
}

} // namespace

OrderedDictionary<ShopItemId, Shared<const IShopItem>> GetFlashSaleItems(const PlayerModel& player,
                                                                         const std::vector<ShopItemId>& ids) {
    OrderedDictionary<ShopItemId, Shared<const IShopItem>> sales;
    for (const ShopItemId id : ids) {
        const RotatingOfferDefinition* offer = RotatingOfferExtensions::LookupRotatingOffer(player, id);
        // The ids must be distinct, because Add throws on a repeated key; the keys of the stored
        // stock are.
        if (offer) sales.Add(id, MakeFlashSale(player, id, *offer));
    }
    return sales;
}

void AfterPurchase(PlayerModel& player, ItemType item, ShopItemId id) {
    player.Wallet->AddItemToPocket(item, MergeBoardId::Garage);
    player.StoreStatus->CurrentRotatingOfferBought(id);
}

} // namespace FlashSaleDefinitions

} // namespace GameLogic
