// What the codex knows about merge chains: the categories that list them, and the rewards for discovering their items.
#pragma once

#include <string>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"

namespace GameLogic {

VANT_STRING_ID(CodexCategoryId);
VANT_STRING_ID(CodexDiscoveryRewardId);

struct CodexCategoryInfo : IGameConfigData<CodexCategoryId> {
    CodexCategoryId ConfigKey;
    VantRef<ItemDefinition> IconItem;
};
VANT_DECLARE(CodexCategoryInfo);

struct CodexCategorySource {
    CodexCategoryId ConfigKey;
    ItemType IconItem = ItemType::None;

    CodexCategoryInfo ToConfigData() const;
};
VANT_DECLARE(CodexCategorySource);

struct CodexDiscoveryRewardInfo : IGameConfigData<CodexDiscoveryRewardId> {
    CodexDiscoveryRewardId ConfigKey;
    Shared<const PlayerReward> DiscoveryCompletionReward;
    /// One for each position of the chain.
    Nullable<std::vector<Shared<const PlayerReward>>> DiscoveryRewards;
};
VANT_DECLARE(CodexDiscoveryRewardInfo);

struct CodexDiscoveryRewardSource {
    CodexDiscoveryRewardId ConfigKey;
    std::string CompletionRewardType;
    std::string CompletionRewardId;
    std::string CompletionRewardAux0;
    int32_t CompletionRewardAmount = 0;
    std::vector<std::string> RewardType;
    std::vector<std::string> RewardId;
    std::vector<std::string> RewardAux0;
    std::vector<int32_t> RewardAmount;

    CodexDiscoveryRewardInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(CodexDiscoveryRewardSource);

} // namespace GameLogic
