/*
 * Defines the offers of the flash sale, groups them, and draws one from a group by weight. Each
 * offer row is converted first, and the group rows then look up their offers by id and keep copies
 * of them. A draw considers only offers whose item the player has discovered. It uses the random
 * generator that the caller passes in, so the same state, offers and discoveries give the same
 * result.
 */
#include "logic/shop/rotating/rotating_offer_definition.h"

#include "logic/board/items/item_definition.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(RotatingOfferDefinition, "GameLogic.Shop",
    Member(1, ConfigKey),
    Member(2, ItemRef),
    Member(3, Quantity),
    Member(4, Weight),
    Member(5, ItemCost));

VANT_CLASS(RotatingOfferGroupDefinition, "GameLogic.Shop",
    Member(1, ConfigKey),
    Member(2, Weight),
    Member(3, Offers));

// The key is the only column without the required mark.
VANT_RECORD(RotatingOfferSource, "GameLogic.Shop",
    Field(ConfigKey),
    Field(Item, Attribute(RequiredColumn())),
    Field(Quantity, Attribute(RequiredColumn())),
    Field(Weight, Attribute(RequiredColumn())),
    Field(PriceCurrency, Attribute(RequiredColumn())),
    Field(PriceAmount, Attribute(RequiredColumn())));

VANT_RECORD(RotatingOffersGroupSource, "GameLogic.Shop",
    Field(ConfigKey),
    Field(Weight),
    Field(Offer));

const ItemDefinition& RotatingOfferDefinition::Item() const {
    return *ItemRef;
}

ItemType RotatingOfferDefinition::SoldItemType() const {
    return ConfigKeyOf(Item());
}

RotatingOfferGroupDefinition::RotatingOfferGroupDefinition(
    int32_t weight, const std::vector<std::pair<ShopItemId, RotatingOfferDefinition>>& offers)
    : Weight(weight) {
    // The dictionary is nullable and starts out unset, so it must be created before the first Add.
    // A group without offers therefore has an empty dictionary, not a null one.
    Offers.Emplace();
    for (const auto& [id, offer] : offers) Offers->Add(id, offer);
}

// Gives null both for an id that is not in the group and for an entry whose value is null.
const RotatingOfferDefinition* RotatingOfferGroupDefinition::TryGetOfferDefinition(ShopItemId id) const {
    const Nullable<RotatingOfferDefinition>* offer = Offers.OrEmpty().TryGetValue(id);
    return offer ? offer->Get() : nullptr;
}

ShopItemId RotatingOfferGroupDefinition::RollRotatingOffer(RandomPCG& random, IsItemDiscovered isDiscovered) const {
    std::vector<std::pair<ShopItemId, int32_t>> candidates;
    int32_t totalWeight = 0;
    for (const auto& [id, offer] : Offers.OrEmpty()) {
        // A skipped offer adds nothing to the total, so its share falls to the remaining ones in
        // proportion to their weights.
        if (!isDiscovered(offer->SoldItemType())) continue;
        candidates.emplace_back(id, offer->Weight);
        totalWeight += offer->Weight;
    }
    // Leaves before the draw, so a group with nothing to offer does not advance the generator.
    if (candidates.empty()) return ShopItemId::None;

    // A single candidate costs a draw too; the server replays the same sequence.
    int32_t roll = random.NextInt(totalWeight);
    // Walks the weights in the group's order, so reordering offers changes what a roll gives. With
    // weights 5, 3 and 2, a roll of 6 becomes 1 and then -2, which picks the second; rolls 0 to 4
    // pick the first, and 8 and 9 the third.
    for (const auto& [id, weight] : candidates) {
        roll -= weight;
        if (roll < 0) return id;
    }
    return ShopItemId::None;
}

RotatingOfferDefinition RotatingOfferSource::ToConfigData() const {
    RotatingOfferDefinition offer;
    offer.ConfigKey = ConfigKey;
    // The row holds just the item's key; the definition is reached through the reference.
    offer.ItemRef = VantRef<ItemDefinition>::FromKey(Item);
    offer.Quantity = Quantity;
    offer.Weight = Weight;
    offer.ItemCost = MakeShared<GameCurrencyCost>(PriceCurrency, PriceAmount);
    return offer;
}

// Needs the converted offers, so those rows must be done first. The group keeps the order in which
// its row lists the ids.
RotatingOfferGroupDefinition RotatingOffersGroupSource::ToConfigData(
    const OrderedDictionary<ShopItemId, RotatingOfferDefinition>& offers) const {
    std::vector<std::pair<ShopItemId, RotatingOfferDefinition>> listed;
    for (const ShopItemId id : Offer) {
        const RotatingOfferDefinition* offer = offers.TryGetValue(id);
        // One unknown id fails the whole group instead of being left out.
        if (!offer) throw KeyNotFoundException(Format("Flash sale group {0} lists unknown offer {1}", ConfigKey, id));
        listed.emplace_back(id, *offer);
    }

    RotatingOfferGroupDefinition group(Weight, listed);
    group.ConfigKey = ConfigKey;
    return group;
}

} // namespace GameLogic
