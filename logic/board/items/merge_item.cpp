/*
 * Answers what an item is, how far it is uncovered and whether it can merge, and lists the fields
 * of an item and its states for serialization. Most answers come from the definition behind
 * `_definitionRef`; only the type and the chain also have an answer without one.
 * `UpdateVisibility` alone changes the item here, and it starts the timers once the last cover is
 * gone.
 */
#include "logic/board/items/merge_item.h"

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/charges.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/behaviours/time_container.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/chains/merge_features.h"
#include "logic/board/merge_result.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The numbers are given by hand and skip 11, so they do not follow from a member's position in the
// list.
VANT_CLASS(MergeItemExtra, "GameLogic.Player.Items",
    Member(1, DecayState),
    Member(2, ActivationState),
    Member(3, SpawnState),
    Member(4, ActivationStorageState),
    Member(5, SpawnStorageState),
    Member(6, ChestState),
    Member(7, BoosterState),
    Member(8, BubbleState),
    Member(9, SpecialActivationAmount),
    Member(10, SinkState),
    Member(12, TimeContainerState),
    Member(13, ChargeState));

VANT_CLASS(MergeItem, "GameLogic.Player.Items",
    Member(1, _definitionRef, Named("DefinitionRef")),
    Member(3, _visibility, Named("visibility")),
    Member(4, _extra, Named("extra")));

ItemType MergeItem::ItemType() const {
    return _definitionRef ? Definition().ConfigKey : ItemType::None;
}

Ptr<const MergeChainDefinition> MergeItem::MergeChain() const {
    return _definitionRef ? Definition().MergeChain() : nullptr;
}

bool MergeItem::IsItemInBox() const {
    return _visibility == ItemVisibility::HiddenWithPartiallyVisibleInside ||
           _visibility == ItemVisibility::HiddenWithVisibleInside;
}

// An item that starts as `HiddenWithPartiallyVisibleInside` needs two calls to become visible, one
// that starts as `HiddenWithVisibleInside` only one. Decay gets a new state at the last step,
// while production starts on the states that `CreateFreshStates` made earlier.
bool MergeItem::UpdateVisibility(VantTime timestamp) {
    if (IsItemVisible()) return false;

    if (_visibility == ItemVisibility::HiddenWithPartiallyVisibleInside) {
        _visibility = ItemVisibility::PartiallyVisible;
    } else {
        _visibility = ItemVisibility::Visible;
        StartDecaying(timestamp);
        StartProducing(timestamp);
    }
    return true;
}

bool MergeItem::SupportsMerge() const {
    return !Bubble().IsInsideBubble() && Definition().MergeFeatures && Definition().MergeFeatures->Mergeable();
}

// Needs a definition with merge features. `SupportsMerge` checks for them, this does not.
bool MergeItem::CanBeMergedWithItem(const MergeItem& anotherItem) const {
    return Definition().MergeFeatures->Mechanic->CanMerge(*this, anotherItem);
}

// Without a definition both sides are `None`, so the answer is false.
bool MergeItem::CanBeUpgraded() const {
    const Ptr<const MergeChainDefinition> chain = MergeChain();
    return ItemType() != (chain ? chain->GetLastItem() : ItemType::None);
}

// These three results never ask for confirmation, even if the definition lists them. The rest are
// looked up by name, so the configured text must match what `ToString` gives.
bool MergeItem::IsConfirmableMergeResult(MergeResult mergeResult) const {
    if (mergeResult == MergeResult::Nothing || mergeResult == MergeResult::InvalidPosition ||
        mergeResult == MergeResult::Swap) {
        return false;
    }
    return Contains(Definition().ConfirmableMergeResults.OrEmpty(), ToString(mergeResult));
}

} // namespace GameLogic
