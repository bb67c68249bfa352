// What rewards amount to and are worth, for prices and for showing them.
#pragma once

#include "logic/player/rewards/player_reward.h"

namespace GameLogic::GameLogicExtensions {

inline constexpr int32_t CoinsPerGem = 50;

/// 1 for null, for screws and for the kinds that have no amount.
int32_t Amount(Ptr<const PlayerReward> reward);

/// Only for gems, energy, coins and items. An item reward is worth one of its items, whatever its amount.
int32_t GemCost(const PlayerReward& playerReward);
int32_t GemCost(const ItemDefinition& item);
int32_t CoinsCost(const ItemDefinition& item);
int32_t CoinsToGems(int32_t coins);

/// The first of those with the highest `GemCost`. Throws for an empty list.
Shared<const PlayerReward> MostExpensive(const RewardList& rewards);

/// Sums the rewards that are shown as one. Of several decorations only the last is kept.
RewardList CombineSimilarRewards(const RewardList& rewards);

} // namespace GameLogic::GameLogicExtensions
