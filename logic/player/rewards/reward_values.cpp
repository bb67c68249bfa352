/*
 * Reads the amount of a reward, prices rewards in gems and merges lists of like rewards. Pricing
 * and merging both build on Amount, and item prices come from the item definition. Merging
 * compares each reward with the results so far and replaces an entry by a new object instead of
 * changing it, so the caller's rewards stay as they were. Nothing is remembered between calls.
 */
#include "logic/player/rewards/reward_values.h"

#include <utility>

#include "logic/board/items/item_definition.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/type_info.h"

namespace GameLogic::GameLogicExtensions {
namespace {

using RewardRef = Ptr<const PlayerReward>;

/// Screws are left out wherever amounts are shown or summed.
const CurrencyReward* AsCountedCurrency(RewardRef reward) {
    // RewardScrews derives from CurrencyReward, so it has to be ruled out before the cast to the
    // base, which would accept it.
    return reward.As<RewardScrews>() ? nullptr : reward.As<CurrencyReward>();
}

int32_t TotalAmount(RewardRef a, RewardRef b) {
    // Added in 64 bits so that an overflow is seen before narrowing: 2,000,000,000 twice makes
    // 4,000,000,000, which does not fit into 32 bits and throws.
    const int64_t total = int64_t{Amount(a)} + Amount(b);
    if (!std::in_range<int32_t>(total)) throw OverflowException("The combined amount of two rewards is too large");
    return static_cast<int32_t>(total);
}

/// A copy of `later` for the amount of both.
template <class Reward>
Shared<const PlayerReward> Summed(RewardRef earlier, const Reward& later) {
    // The rewards are shared and const, so the sum is written to a fresh copy. Its other fields,
    // such as Source, are those of the later reward.
    const auto sum = MakeShared<Reward>(later);
    sum->Amount = TotalAmount(earlier, &later);
    return sum;
}

/// Null when the two stay apart.
Shared<const PlayerReward> TryCombine(RewardRef earlier, const Shared<const PlayerReward>& later) {
    // Both must have exactly the same dynamic type. The casts of `earlier` further down rely on
    // this, as only the type of `later` is tested there.
    if (!earlier || !later || &DynamicTypeOf(*earlier) != &DynamicTypeOf(*later)) return nullptr;

    if (const auto* currency = AsCountedCurrency(later)) {
        return PlayerReward::FromCurrency(currency->Currency(), TotalAmount(earlier, later), later->Source);
    }
    if (const auto* currency = later.As<RewardEventCurrency>()) {
        if (currency->EventCurrencyId != Cast<RewardEventCurrency>(*earlier).EventCurrencyId) return nullptr;
        return Summed(earlier, *currency);
    }
    if (const auto* item = later.As<RewardItem>()) {
        if (item->ItemRef.Key() != Cast<RewardItem>(*earlier).ItemRef.Key()) return nullptr;
        return Summed(earlier, *item);
    }
    if (const auto* points = later.As<RewardEventPoints>()) return Summed(earlier, *points);
    // Screws, in-app products, links and other kinds without a rule above end here as null and
    // stay apart, even when the two are equal.
    return later.As<RewardDecoration>() ? later : nullptr;
}

// A merged reward keeps the place of the earlier one: 10 coins, an item and 5 coins become 15
// coins and the item. A null reward matches nothing and is appended as it is.
void AddCombining(RewardList& rewards, const Shared<const PlayerReward>& reward) {
    for (Shared<const PlayerReward>& entry : rewards) {
        if (auto combined = TryCombine(entry, reward)) {
            entry = std::move(combined);
            return;
        }
    }
    rewards.push_back(reward);
}

} // namespace

int32_t Amount(Ptr<const PlayerReward> reward) {
    if (const auto* currency = AsCountedCurrency(reward)) return currency->Amount;
    if (const auto* currency = reward.As<RewardEventCurrency>()) return currency->Amount;
    if (const auto* points = reward.As<RewardEventPoints>()) return points->Amount;
    if (const auto* item = reward.As<RewardItem>()) return item->Amount;
    return 1;
}

int32_t GemCost(const PlayerReward& playerReward) {
    const RewardRef reward = &playerReward;
    // A unit of energy is priced like a gem, so 20 energy cost 20.
    if (reward.As<RewardDiamonds>() || reward.As<RewardEnergy>()) return Amount(reward);
    if (const auto* coins = reward.As<RewardCoins>()) return CoinsToGems(coins->Amount);
    if (const auto* item = reward.As<RewardItem>()) return GemCost(item->Item());
    throw ArgumentException(Format("Cannot determine cost of {0}", playerReward), "playerReward");
}

int32_t GemCost(const ItemDefinition& item) {
    return item.GemValue();
}

int32_t CoinsCost(const ItemDefinition& item) {
    return GemCost(item) * CoinsPerGem;
}

int32_t CoinsToGems(int32_t coins) {
    // Rounds down: 120 coins are 2.4 gems and give 2, and 49 coins give 0.
    return F64::FloorToInt(F64::Ratio(coins, CoinsPerGem));
}

Shared<const PlayerReward> MostExpensive(const RewardList& rewards) {
    if (rewards.empty())
        throw ArgumentException("Rewards cannot be empty if we want to find most expensive", "rewards");
    // GemCost throws for kinds without a price, so a single experience or screws reward in the
    // list makes the whole search fail.
    return MaxBy(rewards, [](const auto& reward) { return GemCost(*reward); });
}

RewardList CombineSimilarRewards(const RewardList& rewards) {
    RewardList combined;
    for (const auto& reward : rewards) AddCombining(combined, reward);
    return combined;
}

} // namespace GameLogic::GameLogicExtensions
