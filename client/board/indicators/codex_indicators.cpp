/*
 * Fills the codex cells from the player's progress. An item cell is in one of three states:
 * undiscovered, discovered with a reward waiting, or discovered with nothing to claim; only the
 * last shows the item itself. The cell keeps its own item and view callback next to those of the
 * base class, because clearing the picture also clears the base's callback while the info button
 * has to go on working.
 */
#include "client/board/indicators/codex_indicators.h"

#include "client/app/pools/game_object_pool_manager.h"
#include "client/app/session/player_data_manager.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

void Clear(SkeletonInfoItemIndicator& cell) {
    cell.DisposeSkeleton();
    cell.DisableImage();
    cell.ClearViewCallback();
}

} // namespace

void SkeletonCodexItemIndicator::SetIndicator(const MergeChainDefinition& mergeChain,
                                              const ItemDefinition& itemDefinition, ViewAction viewAction, int index,
                                              bool showNextItemArrow) {
    const ProgressState& progress = *PlayerDataManager::ProgressState();
    const bool discovered = progress.HasItemBeenDiscovered(itemDefinition.ConfigKey);
    const Shared<const PlayerReward> reward = mergeChain.GetDiscoveryReward(index);
    // An EmptyReward never waits, so a level without a real reward shows its item as soon as it is
    // discovered.
    const bool rewardWaits =
        discovered && !reward.As<EmptyReward>() && !progress.IsItemDiscoveryRewardClaimed(itemDefinition.ConfigKey);

    if (discovered && !rewardWaits) {
        SkeletonInfoItemIndicator::SetIndicator(itemDefinition, 0, 0, viewAction);
    } else {
        Clear(*this);
    }
    if (rewardWaits) {
        _rewardHint->ShowRewardHint(*reward);
        _rewardIndicator->SetRewardItem(&*reward);
    } else {
        _rewardHint->Hide();
    }
    _rewardIndicator->SetActive(rewardWaits);
    SetActive(_highlight, rewardWaits);

    // The index counts from zero and the label from one: index 0 reads "1".
    _indexLabel->SetText(QString::number(index + 1));
    SetActive(_undiscovered, !discovered);
    SetActive(_nextItemArrow, showNextItemArrow);
    _overrideItemDefinition = &itemDefinition;
    // Moved only here, because the base call above still needs the callback.
    _overrideViewCallback = std::move(viewAction);
}

void SkeletonCodexItemIndicator::InfoButtonPressed() {
    // The copy keeps the callback alive while it runs, even if running it sets this cell again.
    // The item is set together with the callback, so a callback that is not empty implies an item.
    const ViewAction view = _overrideViewCallback;
    if (view) view(_overrideItemDefinition->MergeChain(), *_overrideItemDefinition, CurrentPopup::HidesFirst);
}

void SkeletonCodexCategoryIndicator::SetIndicator(const CodexCategoryInfo& category, bool isDiscovered) {
    // A category whose icon does not resolve leaves an empty cell, not the picture of the category
    // shown before.
    if (!category.IconItem.IsResolved()) return Clear(*this);

    SkeletonInfoItemIndicator::SetIndicator(*category.IconItem, 0, 0, nullptr);
    if (!isDiscovered) SetIconFillColor(GameObjectPoolManager::Instance()->UndiscoveredItemTintColor());
}

} // namespace Client
