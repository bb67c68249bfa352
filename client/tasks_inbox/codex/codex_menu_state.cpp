/*
 * Counts discovered merge chain levels, decides which chains have a reward waiting, and runs the
 * two kinds of codex claim. The counting helpers read the progress state through one test, whether
 * a level's first item has been discovered, and the highlight check reuses them, so that a full
 * count and a claimable completion reward agree. Both claim methods go through TryClaim, which
 * leaves the decision to the action executor, starts the reward animation and reports back; the
 * caller's callback runs last.
 */
#include "client/tasks_inbox/codex/codex_menu_state.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/rewards_animations.h"
#include "logic/actions/codex/discovery_reward_actions.h"
#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"

namespace Client {

using namespace GameLogic;

// The cast comes before the division, as two ints would divide to 0 for any unfinished count: 3 of
// 8 gives 0.375. The test on Total keeps an empty count from dividing by zero.
float CodexCount::Fraction() const {
    return Total > 0 ? static_cast<float>(Discovered) / static_cast<float>(Total) : 0.0f;
}

namespace Codex {

namespace {

// A missing reward and an EmptyReward both mean that there is nothing to claim, so callers need
// only this one test.
bool IsEmpty(const Shared<const PlayerReward>& reward) {
    return !reward || reward.As<EmptyReward>();
}

bool IsElementDiscovered(const IMergeChainElement& element, const ProgressState& progress) {
    return progress.HasItemBeenDiscovered(element.FirstType());
}

} // namespace

bool IsDebugCategory(const CodexCategoryInfo& category) {
    return category.ConfigKey.ToString() == DebugCodexCategory;
}

// Total is the chain's whole length, discovered or not. A chain of 8 levels with 3 first items
// discovered gives 3 of 8.
CodexCount CountDiscovered(const MergeChainDefinition& chain, const ProgressState& progress) {
    CodexCount count{.Discovered = 0, .Total = chain.Length()};
    for (const Shared<const IMergeChainElement>& element : chain.PrimaryChain) {
        if (IsElementDiscovered(*element, progress)) ++count.Discovered;
    }
    return count;
}

// Adds up levels rather than averaging chains, so long chains weigh more: 3 of 8 and 4 of 4 make 7
// of 12, about 0.58, not the mean of 0.375 and 1. An empty span gives 0 of 0.
CodexCount CountDiscovered(std::span<const Ptr<const MergeChainDefinition>> chains, const ProgressState& progress) {
    CodexCount count;
    for (const Ptr<const MergeChainDefinition>& chain : chains) count += CountDiscovered(*chain, progress);
    return count;
}

MergeChains ChainsIn(const SharedGameConfig& config, const CodexCategoryInfo& category) {
    return config.GetMergeChainsInCategory(category.ConfigKey);
}

MergeChains AllListedChains(const SharedGameConfig& config) {
    MergeChains all;
    for (const CodexCategoryInfo& category : config.CodexCategories.Values()) {
        if (IsDebugCategory(category)) continue;
        MergeChains chains = ChainsIn(config, category);
        // Chains are appended as they come, with no check for one that is already in the list.
        all.insert(all.end(), chains.begin(), chains.end());
    }
    return all;
}

} // namespace Codex

bool CodexMenuState::IsChainHighlighted(const MergeChainDefinition& mergeChain, const ProgressState& progressState) {
    // Returns at the first reward that can be claimed. A chain of length 0 never enters the loop
    // and so is never highlighted.
    for (int32_t index = 0; index < mergeChain.Length(); ++index) {
        const ItemType first = mergeChain.PrimaryChain[static_cast<size_t>(index)]->FirstType();
        const Shared<const PlayerReward> reward = mergeChain.GetDiscoveryReward(index);
        // All three must hold: the level has a reward, its first item is discovered, and that
        // reward is still unclaimed.
        if (!Codex::IsEmpty(reward) && progressState.HasItemBeenDiscovered(first) &&
            !progressState.IsItemDiscoveryRewardClaimed(first)) {
            return true;
        }
        // The completion reward belongs to the chain and not to a level, so it is looked at once,
        // on the first pass. The full count comes last in the condition because it walks the whole
        // chain.
        if (index == 0) {
            const Shared<const PlayerReward> completion = mergeChain.GetDiscoveryCompletionReward();
            if (!Codex::IsEmpty(completion) &&
                !progressState.IsItemDiscoveryCompletionRewardClaimed(mergeChain.ConfigKey) &&
                Codex::CountDiscovered(mergeChain, progressState).Discovered == mergeChain.Length()) {
                return true;
            }
        }
    }
    return false;
}

bool CodexMenuState::IsAnyChainHighlighted(std::span<const Ptr<const MergeChainDefinition>> mergeChains,
                                           const ProgressState& progressState) {
    return std::ranges::any_of(mergeChains, [&](const Ptr<const MergeChainDefinition>& chain) {
        return IsChainHighlighted(*chain, progressState);
    });
}

namespace {

MergeBoardId ActiveBoardId() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player ? player->ActiveMergeBoardId : MergeBoardId();
}

/// Claims with a dry run first, and flies the reward only when the claim was taken.
template <class TAction>
bool TryClaim(const TAction& action, const Shared<const PlayerReward>& reward, Engine::Vector2 from,
              IRewardsAnimations* animations) {
    if (!VantorClient::PlayerContext()) return false;
    // A claim refused here returns before anything is executed or flown. ExecuteAction is still
    // checked on its own, since its result decides whether the reward flies.
    if (!StaticActionExecutor::Instance().DryExecuteAction(action).IsSuccess()) return false;
    if (!StaticActionExecutor::Instance().ExecuteAction(action).IsSuccess()) return false;

    // The animation is only for show: without an animations object the claim still counts as taken
    // and the result is true.
    if (animations) animations->AnimateRewardsCollection({{from, reward}}, {});
    return true;
}

} // namespace

bool CodexMenuState::TryClaimDiscoveryReward(const MergeChainDefinition& mergeChain, const ItemDefinition& item,
                                             Engine::Vector2 sourcePosition, const ClaimCallback& onSuccess) const {
    const int32_t index = mergeChain.GetItemIndex(item.ConfigKey);
    // A negative index means that the item is not part of this chain, so there is no level whose
    // reward could be looked up.
    if (index < 0) return false;
    if (!TryClaim(ClaimItemDiscoveryReward(item.ConfigKey, ActiveBoardId()), mergeChain.GetDiscoveryReward(index),
                  sourcePosition, RewardsAnimations)) {
        return false;
    }
    // Runs once the claim is taken and the flight has been started; it does not wait for the
    // reward to land.
    if (onSuccess) onSuccess(mergeChain);
    return true;
}

bool CodexMenuState::TryClaimDiscoveryCompletionReward(const MergeChainDefinition& mergeChain,
                                                       Engine::Vector2 sourcePosition,
                                                       const ClaimCallback& onSuccess) const {
    if (!TryClaim(ClaimItemDiscoveryCompletionReward(mergeChain.ConfigKey, ActiveBoardId()),
                  mergeChain.GetDiscoveryCompletionReward(), sourcePosition, RewardsAnimations)) {
        return false;
    }
    if (onSuccess) onSuccess(mergeChain);
    return true;
}

} // namespace Client
