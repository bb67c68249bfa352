// Dragging an item onto another cell: moves, swaps, merges, sinks and tools.
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/chains/merge_features.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/generation_context.h"
#include "logic/player/statistics.h"

namespace GameLogic {
namespace {

// Answers what a drag from one cell to another would do, and carries it out. The const methods
// check the cells and items and change nothing; the Process methods change the grid and rely on
// such a check having been made. Swap, merge, sink and consume dereference the items of both cells
// without a null test, so calling them on an empty cell is undefined behaviour. A merge takes the
// longest path: product, reveals, boosts, then a possible bubble and extra product, with the acts
// appended in that order.
constexpr int32_t LowestLevelWithExtraProduct = 5;

bool CanMerge(const MergeItem& source, const MergeItem& target) {
    return source.SupportsMerge() && target.SupportsMerge() && source.CanBeMergedWithItem(target);
}

// Judges the product, not the two merged items: a product of level 4 earns nothing extra, one of
// level 5 does unless it is an experience or event progress item.
bool EarnsExtraProduct(const ItemDefinition& product) {
    return product.LevelNumber >= LowestLevelWithExtraProduct && !IsExperienceItem(&product) &&
           !IsEventProgressItem(&product);
}

// Gives 0 for an item without a chain. It runs when the product is already on the board, so a
// visible product of the last level counts itself.
int32_t CountItemsOfLastLevel(const MergeBoard& board, const ItemDefinition& definition) {
    const Ptr<const MergeChainDefinition> chain = definition.MergeChain();
    const ItemType last = chain ? chain->GetLastItem() : ItemType::None;
    return last == ItemType::None ? 0 : board.CountVisibleItemsOfType(last, /*areBubbleItemsAllowed=*/false);
}

} // namespace

MergeResult MergeBoard::GetMoveResult(Coordinate from, Coordinate to) const {
    if (!IsValid(from) || !IsValid(to)) return MergeResult::InvalidPosition;
    if (from == to) return MergeResult::Nothing;

    const Shared<MergeItem>& source = At(from);
    const Shared<MergeItem>& target = At(to);
    if (!source || !source->CanBeMoved() || !source->IsItemVisible()) return MergeResult::Nothing;
    // Move does not promise the exact cell: over a boxed or immovable target, ProcessMove drops
    // the item in the nearest empty cell.
    if (!target || !target->CanBeMoved() || target->IsItemInBox()) return MergeResult::Move;
    // Tested before the lock, so a locked target can still be merged onto; without a merge it
    // gives Move, because a swap would shift it.
    if (CanMerge(*source, *target)) return MergeResult::MergeHappens;
    return target->IsItemLocked() ? MergeResult::Move : MergeResult::Swap;
}

bool MergeBoard::CheckThatBothCoordinatesAreValidAndNotSameOnes(Coordinate from, Coordinate to) const {
    return !IsValid(from) || !IsValid(to) || from == to;
}

// The check is true for a bad pair, hence the negation. It also runs first, which keeps At from
// throwing for a cell off the board.
bool MergeBoard::AreTwoItems(Coordinate from, Coordinate to) const {
    return !CheckThatBothCoordinatesAreValidAndNotSameOnes(from, to) && At(from) && At(to);
}

bool MergeBoard::WouldBeValidMergeAttempt(Coordinate from, Coordinate to) const {
    if (!AreTwoItems(from, to)) return false;
    return At(from)->IsItemVisible() && !At(to)->IsItemInBox() && CanMerge(*At(from), *At(to));
}

bool MergeBoard::WouldBeValidSinkAttempt(Coordinate from, Coordinate to) const {
    if (!AreTwoItems(from, to)) return false;

    const MergeItem& source = *At(from);
    const MergeItem& target = *At(to);
    if (!target.IsItemVisible() || source.Bubble().IsInsideBubble() || target.Bubble().IsInsideBubble()) return false;
    return target.Sink().IsSink() && target.Sink().DoesTakeInItem(source.ItemType());
}

const IConsumptionCheckResult& MergeBoard::WouldBeValidConsumeAttempt(Coordinate from, Coordinate to,
                                                                      IConsumptionContext& context) const {
    if (!AreTwoItems(from, to) || !At(from)->Consumable().IsConsumable()) return NonConsumableResult;
    return At(from)->Consumable().DoesConsumeWorkWithItem(*At(to), context);
}

Coordinate MergeBoard::ProcessMove(Coordinate from, Coordinate to, VantTime time) {
    const Nullable<Coordinate> destination = NearestEmptyCell(to);
    // On a full board nothing has been touched yet, so returning the start cell tells the caller
    // that the item stayed.
    if (!destination) return from;

    // Copied before the removal, so the item has an owner throughout.
    At(*destination) = At(from);
    RemoveItem(from, time);
    UpdateListOfBoostedCoordinatesAndApplyBoosts(time);
    return *destination;
}

Coordinate MergeBoard::ProcessSwap(Coordinate from, Coordinate to, VantTime time) {
    const Shared<MergeItem> dragged = At(from);
    const Shared<MergeItem> displaced = At(to);
    const bool involvesBooster =
        dragged->Definition().BoosterFeatures->DoesBoost || displaced->Definition().BoosterFeatures->DoesBoost;
    // Applies the factors of the old positions up to this time, before the items trade places.
    // ApplyBoosts rewrites the stored times, so dropping this call would alter the checksum even
    // where no factor changes.
    UpdateListOfBoostedCoordinatesAndApplyBoosts(time);

    // Looked for while `from` is still occupied, so the two items trade places only on a full board.
    const Coordinate refuge = DefaultPlacement().TryGetEmptySpot(to, *this).ValueOr(from);
    At(to) = dragged;
    // Must come before the next line: on a full board the refuge is `from`, and clearing it
    // afterwards would lose the displaced item.
    At(from) = nullptr;
    At(refuge) = displaced;

    UpdateListOfBoostedCoordinatesAndApplyBoosts(time);
    // ApplyBoosts has already covered both items. Where the table has a factor, this sets the same
    // one once more at the same time.
    if (!involvesBooster) {
        RefreshBoostOfItem(to, time);
        RefreshBoostOfItem(refuge, time);
    }
    _lastModificationTime = time;
    return refuge;
}

MergeBoardActs MergeBoard::ProcessMerge(Coordinate from, Coordinate to, VantTime time,
                                        SeenItemTest hasPlayerAlreadySeenItem, bool bubblesCanAppear,
                                        int32_t playerBehaviourBasedChance, IGenerationContext& context) {
    // The dragged item's features decide both the mechanic and the extra product; those of the
    // target are not consulted.
    const MergeFeatures& features = *At(from)->Definition().MergeFeatures;
    const Shared<MergeItem> result = features.Mechanic->Merge(*At(from), *At(to), time, context);
    if (!result) return {};

    const ItemDefinition& product = result->Definition();
    At(to) = result;
    RemoveItem(from, time);

    MergeBoardActs acts;
    UpdateVisibilityOfNeighborsRecursive(acts, to, time);
    UpdateListOfBoostedCoordinatesAndApplyBoosts(time);
    if (!product.BoosterFeatures->DoesBoost) RefreshBoostOfItem(to, time);
    acts.emplace_back(BoardStepResult::Merge, from, to, time);

    if (bubblesCanAppear) {
        SpawnBubbleAfterMerge(acts, product, to, time, hasPlayerAlreadySeenItem, playerBehaviourBasedChance, context);
    }
    // The bubble has been placed by now and may have taken the last empty cell. If only `from` was
    // free after the merge, a bubble fills it and the extra product yields a `Nothing` act.
    if (EarnsExtraProduct(product) && features.AdditionalSpawnProducer) {
        // Drawn even when the board has no room for it.
        if (const Ptr<const ItemDefinition> extra = features.AdditionalSpawnProducer->Produce(context)) {
            acts.push_back(SpawnToBoard(*extra, to, time, /*bubbled=*/false, context));
        }
    }
    return acts;
}

void MergeBoard::SpawnBubbleAfterMerge(MergeBoardActs& acts, const ItemDefinition& product, Coordinate cell,
                                       VantTime time, SeenItemTest hasPlayerAlreadySeenItem,
                                       int32_t playerBehaviourBasedChance, IGenerationContext& context) {
    const bool seen = hasPlayerAlreadySeenItem(product.ConfigKey);
    if (BubbleSpawnLogic::ShouldSpawn(product, seen, CountAllItemsInBubbles(), playerBehaviourBasedChance, time,
                                      CountItemsOfLastLevel(*this, product))) {
        // Returns without trying a booster: once a bubble for the product is chosen, lack of room
        // does not turn it into another one.
        if (!HasEmptySpace()) return;
        context.Statistics().AddBubbleAppearedEvent(time);
        acts.push_back(SpawnToBoard(product, cell, time, /*bubbled=*/true, context));
        return;
    }

    // Asked before the test for room, so the call with the context happens on a full board too.
    const Ptr<const ItemDefinition> booster = BubbleSpawnLogic::ShouldSpawnBooster(time, context);
    if (booster && HasEmptySpace()) acts.push_back(SpawnToBoard(*booster, cell, time, /*bubbled=*/true, context));
}

MergeBoardActs MergeBoard::ProcessSinkIn(Coordinate from, Coordinate to, VantTime time, IGenerationContext& context) {
    // Held by a shared pointer because the completion item is read through the sink and still used
    // after the sink has left the board.
    const Shared<MergeItem> sink = At(to);
    sink->Sink().DoTakeInAction(At(from)->ItemType());
    RemoveItem(from, time);

    MergeBoardActs acts{{BoardStepResult::SinkIn, from, to, time}};
    if (sink->Sink().IsSinkCompleted()) {
        const ItemDefinition& completion = sink->Sink().SinkCompletionItem();
        RemoveItem(to, time);
        AddItem(to, completion, context, time);
        acts.emplace_back(BoardStepResult::Transform, to, time);
    }
    return acts;
}

MergeBoardActs MergeBoard::ProcessConsumeIn(Coordinate from, Coordinate to, VantTime time,
                                            IConsumptionContext& context) {
    const Shared<MergeItem> tool = At(from);
    const Shared<MergeItem> target = At(to);

    MergeBoardActs acts;
    tool->Consumable().DoConsumeAction(*target, to, time, context, acts);
    acts.emplace_back(BoardStepResult::Transform, to, time);
    // A tool with uses left stays in its cell, yet the Consumed act is added in both cases.
    if (tool->IsFullyConsumed()) RemoveItem(from, time);
    acts.emplace_back(BoardStepResult::Consumed, from, to, time);
    // Set here because RemoveItem is skipped for a tool that is not used up.
    _lastModificationTime = time;
    return acts;
}

} // namespace GameLogic
