/*
 * Pays out the codex's discovery rewards. Both actions check in the same order, that a reward is
 * set, that the discovery has been made and that it is unclaimed, and look at commit only
 * afterwards, so a dry run meets the same refusals as a real run. On commit the claim is recorded
 * in the player's ProgressState before the reward is granted, and that record is what refuses a
 * second claim.
 */
#include "logic/actions/codex/discovery_reward_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/analytics/board_analytics.h"
#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/analytics_context.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/serialization/table.h"

#include <algorithm>

namespace GameLogic {

VANT_CLASS(ClaimItemDiscoveryReward, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::ClaimItemDiscoveryReward),
    Member(1, ItemType),
    Member(2, MergeBoardId));

VANT_CLASS(ClaimItemDiscoveryCompletionReward, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::ClaimItemDiscoveryCompletionReward),
    Member(1, MergeChainId),
    Member(2, MergeBoardId));

namespace {

// An EmptyReward counts as no reward, just like null, so it can be neither claimed nor marked as
// claimed.
bool IsSet(const Shared<const PlayerReward>& reward) {
    return reward && !reward.As<EmptyReward>();
}

// Other items of a level do not matter. With three levels of which two first items are discovered
// the answer is false; a chain without levels would count as discovered.
bool IsDiscovered(const MergeChainDefinition& chain, const ProgressState& progress) {
    return std::ranges::all_of(chain.PrimaryChain, [&](const Shared<const IMergeChainElement>& level) {
        return progress.HasItemBeenDiscovered(level->FirstType());
    });
}

} // namespace

VantActionResult ClaimItemDiscoveryReward::Execute(PlayerModel& player, bool commit) const {
    const ItemDefinition* item = player.Config().LookupItem(ItemType);
    if (!item) return ActionResult::InvalidItemType;

    const Ptr<const MergeChainDefinition> chain = item->MergeChain();
    // An item outside any chain leaves the reward null and ends in DiscoveryRewardNotSet. Past
    // that check the chain is therefore not null, which the grant below relies on.
    const Shared<const PlayerReward> reward =
        chain ? chain->GetDiscoveryReward(chain->GetItemIndex(ItemType)) : nullptr;
    if (!IsSet(reward)) return ActionResult::DiscoveryRewardNotSet;

    ProgressState& progress = *player.ProgressState;
    if (!progress.HasItemBeenDiscovered(ItemType)) return ActionResult::ItemNotDiscovered;
    if (progress.IsItemDiscoveryRewardClaimed(ItemType)) return ActionResult::DiscoveryRewardAlreadyClaimed;
    if (!commit) return ActionResult::Success;

    progress.SetItemDiscoveryRewardClaimed(ItemType);
    GrantRewards({reward}, player, AnalyticsContext::ForDiscovery(MergeBoardId, chain->ConfigKey));
    return ActionResult::Success;
}

VantActionResult ClaimItemDiscoveryCompletionReward::Execute(PlayerModel& player, bool commit) const {
    const MergeChainDefinition* chain = player.Config().MergeChains.TryGetValue(MergeChainId);
    if (!chain) return ActionResult::InvalidMergeChainId;

    const Shared<const PlayerReward> reward = chain->GetDiscoveryCompletionReward();
    if (!IsSet(reward)) return ActionResult::DiscoveryRewardNotSet;

    ProgressState& progress = *player.ProgressState;
    if (!IsDiscovered(*chain, progress)) return ActionResult::ItemNotDiscovered;
    // The claim is looked up and stored under the chain's ConfigKey; both places must use the same
    // key, or the chain could be claimed again.
    if (progress.IsItemDiscoveryCompletionRewardClaimed(chain->ConfigKey)) {
        return ActionResult::DiscoveryRewardAlreadyClaimed;
    }
    if (!commit) return ActionResult::Success;

    progress.SetItemDiscoveryCompletionRewardClaimed(chain->ConfigKey);
    GrantRewards({reward}, player, AnalyticsContext::ForDiscovery(MergeBoardId, chain->ConfigKey));
    player.SendAnalyticsEvent(
        PlayerClaimedChainCompletionReward(player, MergeChainId.Value(), chain->DiscoveryRewardRef->ConfigKey.Value()));
    return ActionResult::Success;
}

} // namespace GameLogic
