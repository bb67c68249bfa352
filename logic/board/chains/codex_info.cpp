/*
 * Turns rows of the two codex sheets into the config objects the game reads. Each row type has a
 * ToConfigData that copies the key and converts the other columns: a category's icon becomes an
 * item reference, and the reward columns become reward objects.
 */
#include "logic/board/chains/codex_info.h"

#include "logic/board/items/item_definition.h"
#include "logic/config/build/config_extensions.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(CodexCategoryInfo, "GameLogic.Codex",
    Member(1, ConfigKey),
    Member(2, IconItem));

VANT_RECORD(CodexCategorySource, "GameLogic.Codex",
    Field(ConfigKey),
    Field(IconItem));

VANT_CLASS(CodexDiscoveryRewardInfo, "GameLogic.Codex",
    Member(1, ConfigKey),
    Member(2, DiscoveryCompletionReward),
    Member(3, DiscoveryRewards));

VANT_RECORD(CodexDiscoveryRewardSource, "GameLogic.Codex",
    Field(ConfigKey),
    Field(CompletionRewardType),
    Field(CompletionRewardId),
    Field(CompletionRewardAux0),
    Field(CompletionRewardAmount),
    Field(RewardType),
    Field(RewardId),
    Field(RewardAux0),
    Field(RewardAmount));

CodexCategoryInfo CodexCategorySource::ToConfigData() const {
    CodexCategoryInfo info;
    info.ConfigKey = ConfigKey;
    info.IconItem = VantRef<ItemDefinition>::FromKey(IconItem);
    return info;
}

// Unlike the category, which only wraps an item key in a reference, this conversion needs the
// resolver to build rewards from text columns.
CodexDiscoveryRewardInfo CodexDiscoveryRewardSource::ToConfigData(IConfigurationResolver& resolver) const {
    CodexDiscoveryRewardInfo info;
    info.ConfigKey = ConfigKey;
    info.DiscoveryCompletionReward =
        ConfigExtensions::ResolveReward(resolver, CompletionRewardType, CompletionRewardId, CompletionRewardAux0,
                                        CompletionRewardAmount, CurrencySource::DiscoveryReward, /*allowEmpty=*/true);
    // The completion reward has one value per column, while these columns are lists, which yield
    // the rewards that MergeChainDefinition::GetDiscoveryReward later picks by index.
    info.DiscoveryRewards = ConfigExtensions::ResolvePlayerRewards(
        RewardType, RewardId, RewardAux0, RewardAmount, resolver, CurrencySource::DiscoveryReward, /*allowEmpty=*/true);
    return info;
}

} // namespace GameLogic
