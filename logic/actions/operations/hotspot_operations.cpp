#include "logic/actions/operations/hotspot_operations.h"

#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/hotspots/hotspot_utilities.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"

namespace GameLogic::MasterFunctions {
namespace {

/// What a merge goal takes.
struct GoalPrice {
    std::vector<ItemType> Types;
    std::vector<int32_t> Amounts;
    std::vector<const CostRequirement*> Costs;

    explicit GoalPrice(const HotspotDefinition& hotspot) {
        const auto [items, counts] = HotspotUtilities::RequirementPair(hotspot);
        for (const Ptr<const ItemDefinition> item : items) Types.push_back(item->ConfigKey);
        Amounts = counts;
        for (const auto& requirement : hotspot.Requirements.OrEmpty()) {
            if (const auto* cost = requirement.As<CostRequirement>()) Costs.push_back(cost);
        }
    }
};

} // namespace

HotspotMakeVisibleAttempt CheckIfHotspotCanBeMadeVisible(HotspotId id, const SharedGameConfig& config,
                                                         const ProgressState& progress) {
    using enum HotspotMakeVisibleAttempt;
    if (!config.HotspotDefinitions.ContainsKey(id)) return MissingDefinition;
    if (progress.IsHotspotVisible(id)) return AlreadyVisible;
    if (progress.HasHotspotBeenCompleted(id)) return AlreadyCompleted;

    for (const HotspotId parent : HotspotUtilities::FindLockingParents(config, id)) {
        if (!progress.HasHotspotBeenCompleted(parent)) return ParentNotCompleted;
    }
    return Ok;
}

HotspotCompletionAttempt CheckIfHotspotCanBeCompleted(HotspotId id, Boards boards, const PlayerModel& player) {
    using enum HotspotCompletionAttempt;
    const HotspotDefinition* hotspot = player.Config().HotspotDefinitions.TryGetValue(id);
    if (!hotspot) return MissingDefinition;
    if (!player.ProgressState->IsHotspotVisible(id)) return NotVisible;
    if (hotspot->Type == HotspotType::UnlockArea && player.PlayerLevel() < hotspot->UnlockedAtLevel) {
        return LevelNotHighEnough;
    }
    if (hotspot->Type != HotspotType::MergeGoal) return Ok;

    const GoalPrice price(*hotspot);
    if (!AllItemsCanBeFoundFromBoards(boards, price.Types, price.Amounts)) return MissingItems;
    for (const CostRequirement* cost : price.Costs) {
        if (!cost->Matches(player)) return UnableToCoverCost;
    }
    return Ok;
}

bool TryToCompleteHotspot(HotspotId id, VantTime now, Boards boards, PlayerModel& player) {
    if (CheckIfHotspotCanBeCompleted(id, boards, player) != HotspotCompletionAttempt::Ok) return false;

    const HotspotDefinition& hotspot = player.Config().HotspotDefinitions[id];
    const AnalyticsContext context = AnalyticsContext::ForHotspot(hotspot.MergeBoardId, id);
    if (hotspot.Type == HotspotType::MergeGoal) {
        const GoalPrice price(hotspot);
        RemoveItemsFromBoards(boards, price.Types, price.Amounts, now);
        for (const CostRequirement* cost : price.Costs) {
            // The wallet throws for a cost without a currency.
            if (cost->RequiredCost.As<NoCost>()) continue;
            player.Wallet->TryToPayCost(*cost->RequiredCost, CurrencySink::HotspotCompleted, ItemType::None, context);
        }
    }
    GrantRewards(hotspot.Rewards.OrEmpty(), player, context);
    player.ProgressState->AddCompletedHotspot(id);
    player.ProgressState->RemoveVisibleHotspot(id);
    return true;
}

} // namespace GameLogic::MasterFunctions
