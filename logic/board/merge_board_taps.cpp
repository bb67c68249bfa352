// Operations on a single item: producers, chests, bubbles, locks, sales, speed-ups and level-ups.
#include <algorithm>

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/chains/merge_features.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/generation_context.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/random/random_pcg.h"

namespace GameLogic {
namespace {

// ProductCount has a meaning only when Result says that items were added;
// ProcessActivationForCoordinate drops the tap otherwise.
struct ProducerTap {
    ActivationResult Result;
    int32_t ProductCount;
};

/// A tap that finds too few cells leaves the rest owed, and later taps hand that out first.
ProducerTap Tap(MergeItem& producer, int32_t freeCells, VantTime time) {
    const int32_t wanted = producer.Activation().ItemsPerActivation();
    const int32_t owed = producer.Activation().GetSpecialActivationAmount();
    // The debt is checked before anything else, so a tap that pays it off gives no full batch on
    // top: with 1 item owed and 3 free cells it yields 1 item. With 3 owed and 2 free cells it
    // yields 2.
    if (owed >= 1) return {producer.Activation().SpecialActivate(freeCells), std::min(freeCells, owed)};
    // With 3 items wanted and 2 free cells, the tap goes through SpecialActivate and yields 2.
    if (freeCells < wanted) return {producer.Activation().SpecialActivate(freeCells), freeCells};
    return {producer.Activation().Activate(time), wanted};
}

/// Skips the shorter of the item's waits; on a tie, that of the spawn storage.
void SkipNextWait(MergeItem& item, VantTime time) {
    // A wait stays null when the item lacks that ability or can already use it, so null means
    // there is nothing to skip, not a wait of zero.
    Nullable<VantDuration> activationWait;
    Nullable<VantDuration> spawnWait;
    if (item.Activation().SupportsActivation() && !item.Activation().CanBeActivated()) {
        activationWait = item.Activation().HowFarIsNextActivationStorageFillStep(time);
    }
    if (item.Spawning().SupportsSpawning() && !item.Spawning().CanSpawn())
        spawnWait = item.Spawning().HowFarIsNextSpawnStorageFillStep(time);

    if (activationWait && (!spawnWait || *activationWait < *spawnWait)) {
        // The wait is measured from `time`, so shifting the estimate by its negative brings the
        // next step to `time`. With 40 seconds for activation and 30 for spawning, the other
        // branch runs and moves the spawn estimate by -30 seconds; the activation estimate stays
        // as it was.
        item.Activation().ManualIncreaseOfNextEstimatedActivationStorageFillTime(-*activationWait);
    } else if (spawnWait) {
        item.Spawning().ManualIncreaseOfNextEstimatedSpawnStorageFillTime(-*spawnWait);
    }
}

} // namespace

MergeBoardActs MergeBoard::ProcessActivationForCoordinate(Coordinate cell, VantTime time, IGenerationContext& context) {
    // The local Shared keeps the producer alive to the end of the tap, even after its cell has
    // been given to a successor or emptied.
    const Shared<MergeItem> producer = TryGetItem(cell);
    if (!producer || !producer->Activation().CanBeActivated()) return {};

    std::vector<Coordinate> targets = producer->Activation()
                                          .GetActivationPlacementStyle()
                                          .ProducePlacements(cell, *this)
                                          .Take(producer->Activation().ItemsPerActivation());
    // This has to come before Tap, which changes the producer: a tap with nowhere to put a product
    // must leave it as it was.
    if (targets.empty()) return {};
    // Shuffling after Take varies the order among the first empty cells of the pattern and brings
    // in no others. With 3 targets and 2 items owed, a random 2 of the 3 are filled. The shuffle
    // draws on the context's random generator before the product is chosen, so its place in the
    // sequence matters wherever equal random states must give equal results.
    context.Random().ShuffleInPlace(targets);

    const auto [result, productCount] = Tap(*producer, static_cast<int32_t>(targets.size()), time);
    if (result != ActivationResult::ItemAdded && result != ActivationResult::ItemAddedAndRemoved) return {};

    // One draw for the whole tap: its items are copies of one product.
    MergeBoardActs acts;
    // A producer may give no product. The tap still counts then: the board is marked as modified,
    // and a used-up producer still goes.
    if (const Ptr<const ItemDefinition> product = producer->Activation().ActivationItemType(context)) {
        const ItemVisibility visibility = producer->Definition().ActivationFeatures->SpawnVisibility;
        AddAll(acts, ManualSpawnMultipleItemsToBoard(*product, cell, std::move(targets), productCount, time, visibility,
                                                     context));
    }
    // The producer goes last, so its own cell is never among the targets and the spawn acts
    // precede the one that reports its end.
    if (result == ActivationResult::ItemAddedAndRemoved) RemoveUsedUpProducer(acts, *producer, cell, time, context);
    _lastModificationTime = time;
    return acts;
}

void MergeBoard::RemoveUsedUpProducer(MergeBoardActs& acts, const MergeItem& producer, Coordinate cell, VantTime time,
                                      IGenerationContext& context) {
    const auto& successors = producer.Definition().ActivationFeatures->DecayAfterLastCycleProducer;
    // Two cases end in plain removal: no successor is configured, or the configured source
    // produces nothing this time.
    if (const Ptr<const ItemDefinition> successor = successors ? successors->Produce(context) : nullptr) {
        // The successor takes over the producer's own cell, so this step works even when the
        // products have filled the board.
        AddItem(cell, *successor, context, time);
        acts.emplace_back(BoardStepResult::Transform, cell, time);
    } else {
        RemoveItem(cell, time);
        acts.emplace_back(BoardStepResult::ManualDecay, cell, time);
    }
}

MergeBoardActs MergeBoard::ProcessChestClickForCoordinate(Coordinate cell, VantTime time, IGenerationContext& context) {
    const Shared<MergeItem> chest = TryGetItem(cell);
    if (!chest || !chest->Chest().IsChest() || !chest->Chest().IsReadyForOpen(time)) return {};

    // A ready chest that is not yet lootable gets its loot now, before the first item is taken
    // from it.
    if (!chest->Chest().IsLootable()) chest->Chest().FillChestWithLoot(context);
    const TakeItemFromChestResult take = chest->Chest().TakeItemFromChest();
    const Nullable<Coordinate> target = DefaultPlacement().TryGetEmptySpot(cell, *this);
    if (take == TakeItemFromChestResult::Nothing || !target) return {};

    MergeBoardActs acts;
    if (const Ptr<const ItemDefinition> loot = chest->Chest().GetOneLoot()) {
        AddItem(*target, *loot, context, time);
        acts.emplace_back(BoardStepResult::ManualSpawned, cell, *target, time);
    }
    // The emptied chest leaves after its last item has been placed, so that item lands on another
    // cell and its act comes before the chest's.
    if (take == TakeItemFromChestResult::ItemAddedAndChestRemoved) {
        RemoveItem(cell, time);
        acts.emplace_back(BoardStepResult::ManualDecay, cell, time);
    }
    return acts;
}

MergeBoardActs MergeBoard::ProcessCollectForCoordinate(Coordinate cell, VantTime time) {
    const Shared<MergeItem> item = TryGetItem(cell);
    if (!item || !item->IsCollectable()) return {};

    RemoveItem(cell, time);
    // The item has left the board, but the local Shared still holds it, so its definition can be
    // read for the act.
    return {{BoardStepResult::Collect, &item->Definition(), cell, time}};
}

MergeBoardActs MergeBoard::ProcessSellForCoordinate(const SharedGameConfig& gameConfig, Coordinate cell,
                                                    VantTime time) {
    const Shared<MergeItem> item = TryGetItem(cell);
    if (!item || !item->CanBeSold(gameConfig)) return {};

    RemoveItem(cell, time);
    // The act names just the cell and the time; what the sale brings in is not worked out here.
    return {{BoardStepResult::Sold, cell, time}};
}

MergeBoardActs MergeBoard::ProcessSpeedUpForCoordinate(Coordinate cell, VantTime time) {
    const Shared<MergeItem> item = TryGetItem(cell);
    if (!item || !item->CanBeSpedUp()) return {};

    SkipNextWait(*item, time);
    return {{BoardStepResult::SpeedUpItem, cell, time}};
}

MergeBoardActs MergeBoard::ProcessLevelUpItem(Coordinate cell, VantTime time, IGenerationContext& context) {
    const Shared<MergeItem> item = TryGetItem(cell);
    if (!item || !(item->CanBeUpgraded() || item->SupportsMerge())) return {};

    UpgradeItem(cell, time, context);
    return {{BoardStepResult::LevelUpItem, cell, time}};
}

// Levels an item up by merging it with itself, so no partner is needed and the result stays in the
// same cell. The cell must hold an item whose definition has merge features, as both are
// dereferenced at once.
void MergeBoard::UpgradeItem(Coordinate cell, VantTime timestamp, IGenerationContext& context) {
    const MergeItem& item = *At(cell);
    const MergeFeatures& features = *item.Definition().MergeFeatures;
    if (!features.Mergeable()) return;

    Shared<MergeItem> upgraded = features.Mechanic->Merge(item, item, timestamp, context);
    // A merge without a result leaves the old item in place and the modification time unchanged.
    if (!upgraded) return;

    // `item` refers to the object that this assignment lets go of, so it must not be used from
    // here on.
    At(cell) = std::move(upgraded);
    _lastModificationTime = timestamp;
}

MergeBoardActs MergeBoard::ProcessBubbleClickForCoordinate(Coordinate cell, VantTime time) {
    const Shared<MergeItem> item = TryGetItem(cell);
    if (!item || !item->Bubble().IsInsideBubble()) return {};

    // The item stays on its cell and loses just the bubble.
    item->Bubble().RemoveItemFromBubble();
    _lastModificationTime = time;
    return {{BoardStepResult::BubbleRemoved, &item->Definition(), cell, time}};
}

MergeBoardActs MergeBoard::ProcessUnlockItemForCoordinate(Coordinate cell, VantTime time) {
    const Shared<MergeItem> item = TryGetItem(cell);
    if (!item || !item->IsItemLocked()) return {};

    item->UpdateVisibility(time);
    _lastModificationTime = time;
    MergeBoardActs acts{{BoardStepResult::BecameVisible, cell, time}};
    // Runs after the item's own update, so its act comes first and those of the neighbours follow.
    // Unboxing, by contrast, does not spread.
    UpdateVisibilityOfNeighborsRecursive(acts, cell, time);
    return acts;
}

MergeBoardActs MergeBoard::ProcessUnboxItemForCoordinate(Coordinate cell, VantTime time) {
    const Shared<MergeItem> item = TryGetItem(cell);
    if (!item || !item->IsItemInBox()) return {};

    item->UpdateVisibility(time);
    _lastModificationTime = time;
    return {{BoardStepResult::BecameVisible, cell, time}};
}

// Opens boxed neighbours and goes on from each one that becomes fully visible; a locked one stops
// the spread. In a row A, B, C, D with A just unlocked, B may become visible and C locked: B and C
// get acts, and D is not reached through C. The recursion relies on UpdateVisibility taking an
// item out of its box, since an opened item then fails the box test and is not entered again.
void MergeBoard::UpdateVisibilityOfNeighborsRecursive(MergeBoardActs& acts, Coordinate position, VantTime currentTime) {
    for (const Coordinate cell : position.CrossNeighbours()) {
        const Shared<MergeItem> item = TryGetItem(cell);
        if (!item || !item->IsItemInBox() || !item->UpdateVisibility(currentTime)) continue;

        if (item->IsItemLocked()) {
            acts.emplace_back(BoardStepResult::BecamePartiallyVisible, cell, currentTime);
        } else {
            acts.emplace_back(BoardStepResult::BecameVisible, cell, currentTime);
            UpdateVisibilityOfNeighborsRecursive(acts, cell, currentTime);
        }
    }
}

} // namespace GameLogic
