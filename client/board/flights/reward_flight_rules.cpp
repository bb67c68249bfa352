/*
 * Sorts rewards by their runtime type into the category that decides where they fly, and counts
 * the pictures that they fly as. The functions keep no state; the board's visibility is passed in
 * because it changes how items count.
 */
#include "client/board/flights/reward_flight_rules.h"

#include "client/ui/art/styling.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/rewards/rewards.h"

namespace Client::RewardFlightRules {

using namespace GameLogic;

namespace {

// The caller picks the answer for other currencies: Unknown keeps a plain currency reward from
// flying, while Item lets an item fly as an item.
RewardCategory CategoryOf(Currencies currency, RewardCategory otherwise) {
    switch (currency) {
        case Currencies::Coins: return RewardCategory::Coin;
        case Currencies::Diamonds: return RewardCategory::Diamond;
        case Currencies::Energy: return RewardCategory::Energy;
        case Currencies::Experience: return RewardCategory::Experience;
        default: return otherwise;
    }
}

RewardCategory ItemRewardCategory(const ItemDefinition& item, bool onTheBoard) {
    if (!item.CollectableFeatures || !item.CollectableFeatures->CollectAction) return RewardCategory::Item;

    const ICollectAction* action = &*item.CollectableFeatures->CollectAction;
    // Off the board this test fails even for a currency item, which then falls through to Item. An
    // item that collects coins is thus Coin on the board and Item elsewhere. The two checks below
    // apply in both places.
    if (const auto* collect = dynamic_cast<const CollectCurrencyAction*>(action); collect && onTheBoard) {
        return CategoryOf(collect->ValueCalculator->CalculateCollectValue(item).first, RewardCategory::Item);
    }
    if (dynamic_cast<const CollectEventProgressAction*>(action)) return RewardCategory::EventProgress;
    if (dynamic_cast<const InfiniteEnergyCollectAction*>(action)) return RewardCategory::Energy;
    return RewardCategory::Item;
}

} // namespace

// A null reward fails each cast and ends as Unknown, so callers need not check for it first.
RewardCategory ToCategory(const PlayerReward* reward, bool onTheBoard) {
    if (const auto* amount = dynamic_cast<const CurrencyReward*>(reward)) {
        return CategoryOf(amount->Currency(), RewardCategory::Unknown);
    }
    if (const auto* item = dynamic_cast<const RewardItem*>(reward)) return ItemRewardCategory(item->Item(), onTheBoard);
    if (dynamic_cast<const RewardEventCurrency*>(reward)) return RewardCategory::EventCurrency;
    if (dynamic_cast<const RewardEventPoints*>(reward)) return RewardCategory::EventPoints;
    return RewardCategory::Unknown;
}

// An item flies once per unit, and a negative amount counts as zero, which makes the planner skip
// it. Coins and diamonds are split by Styling. Anything else is one picture whatever its amount:
// 50 energy is one chunk, three items are three.
int ChunksCount(const PlayerReward& reward) {
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) return std::max(item->Amount, 0);

    const auto* amount = dynamic_cast<const CurrencyReward*>(&reward);
    if (!amount || (amount->Currency() != Currencies::Coins && amount->Currency() != Currencies::Diamonds)) return 1;
    return Styling::CurrencyVisualChunks(amount->Currency(), amount->Amount);
}

} // namespace Client::RewardFlightRules
