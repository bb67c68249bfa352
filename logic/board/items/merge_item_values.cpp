// What selling, unlocking and speeding up an item pay or cost.
#include "logic/board/behaviours/activation.h"

#include <algorithm>
#include <array>

#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/items/merge_item.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/logging/clog.h"

namespace GameLogic {

namespace {

/// Coins, by level.
constexpr std::array MergeMathPrice{1,   2,    4,    6,    12,    25,    51,    102,    205,    410,
                                    820, 1640, 3280, 6550, 13100, 26200, 52400, 104000, 209000, 419000};
// Being 64 bits wide, it makes the product in `GetUnlockValue` 64 bits wide as well, as `Price`
// expects.
constexpr int64_t UnlockPriceFactor = 3;
constexpr F64 SpeedUpMarkup = F64::Ratio(3, 2);
// The largest value, so that `std::min` in `GetSpeedUpCost` picks the other producer's cost
// whenever there is one.
constexpr int32_t NoSpeedUpCost = INT32_MAX;

/// What a whole cycle yields, scaled to the share of the cycle that the rest of the current step is.
int32_t CostOfSkippingStep(const ProductionCycle& cycle, const CycleState& state, VantDuration remaining,
                           VantDuration boostedStep, F64 averageItemValue) {
    const CycleTiming timing = cycle.Timing();
    // Before the first step the only wait is the start delay. Afterwards a delay of 60 s and six
    // steps of 10 s make a cycle of 120 s.
    const VantDuration cycleTotal = state.IsBeforeFirstStep()
                                        ? timing.FirstCycleStartDelay
                                        : timing.DelayBetweenCycles + timing.StepDelay * timing.StepsInCycle;
    // With 2 products per step, 6 steps and an average value of 10, the cycle is worth 120.
    const F64 cycleValue = timing.AmountPerStep * timing.StepsInCycle * averageItemValue;
    const F64 stepShare = cycle.StepDelay(state).ToSecondsF64() / cycleTotal.ToSecondsF64();
    // Divides by the boosted step, because the remaining time is measured under the booster too. A
    // booster that halves both leaves the share as it was: 5 of 10 s and 2.5 of 5 s are each one
    // half.
    const F64 remainingShare = remaining.ToSecondsF64() / boostedStep.ToSecondsF64();
    // Continuing the example, 120 times 10/120 times 1/2 is 5, the markup makes it 7.5, and
    // rounding up gives 8.
    return F64::CeilToInt(cycleValue * stepShare * remainingShare * SpeedUpMarkup);
}

int32_t ActivationSpeedUpCost(const MergeItem& item, IGenerationContext& context, VantTime now) {
    // Nothing has to be skipped if the item can already be activated. This check also comes before
    // the state is dereferenced below.
    if (!item.Activation().SupportsActivation() || item.Activation().CanBeActivated()) return NoSpeedUpCost;
    const Nullable<VantDuration> remaining = item.Activation().HowFarIsNextActivationStorageFillStep(now);
    const Nullable<VantDuration> step = item.Activation().GetCurrentActivationStateDuration();
    if (!remaining || !step) return NoSpeedUpCost;

    const ActivationFeatures& features = *item.Definition().ActivationFeatures;
    return CostOfSkippingStep(*features.ActivationCycle, *item.Extra().ActivationState, *remaining, *step,
                              features.GetAverageDiamondValuePerItem(context));
}

// The counterpart of `ActivationSpeedUpCost` for spawners: one that can spawn now, or has no step
// running, gives no cost.
int32_t SpawnSpeedUpCost(const MergeItem& item, IGenerationContext& context, VantTime now) {
    if (!item.Spawning().SupportsSpawning() || item.Spawning().CanSpawn()) return NoSpeedUpCost;
    const Nullable<VantDuration> remaining = item.Spawning().HowFarIsNextSpawnStorageFillStep(now);
    const Nullable<VantDuration> step = item.Spawning().GetCurrentSpawnStateDuration();
    if (!remaining || !step) return NoSpeedUpCost;

    const SpawnFeatures& features = *item.Definition().SpawnFeatures;
    return CostOfSkippingStep(*features.SpawnCycle, *item.Extra().SpawnState, *remaining, *step,
                              features.GetAverageDiamondValuePerItem(context));
}

} // namespace

bool MergeItem::CanBeSold(const SharedGameConfig& sharedGameConfig) const {
    if (!IsItemVisible() || IsCollectable() || Bubble().IsInsideBubble() || IsPortal()) return false;
    // If the config has no such list, it bars no item.
    return !Contains(sharedGameConfig.SharedGlobals->ItemsThatCannotBeSold.OrEmpty(), ItemType());
}

int32_t MergeItem::SellValue() const {
    // Levels count from 1 and the table from 0, so level 5 sells for 12. Levels outside the table
    // take the nearest end: level 0 gives 1, level 25 the 419000 of level 20.
    return MergeMathPrice[std::clamp<int32_t>(Definition().LevelNumber, 1, MergeMathPrice.size()) - 1];
}

MergeItem::Price MergeItem::GetSellProfit() const {
    return {SellCurrency, SellValue()};
}

// An item with a gem value of 4 costs 12 diamonds to unlock.
MergeItem::Price MergeItem::GetUnlockValue() const {
    return {Currencies::Diamonds, UnlockPriceFactor * Definition().GemValue()};
}

// One waiting producer is enough. `GetSpeedUpCost` does not repeat these checks and names a price
// even for an item that fails them.
bool MergeItem::CanBeSpedUp() const {
    if (!IsItemVisible() || Bubble().IsInsideBubble()) return false;
    return (Spawning().SupportsSpawning() && !Spawning().CanSpawn()) ||
           (Activation().SupportsActivation() && !Activation().CanBeActivated() && !Activation().ActivationPaused());
}

MergeItem::Price MergeItem::GetSpeedUpCost(IGenerationContext& generationContext, VantTime currentTimestamp) const {
    // An item that both activates and spawns is charged for the cheaper of the two waits.
    const int32_t cost = std::min(ActivationSpeedUpCost(*this, generationContext, currentTimestamp),
                                  SpawnSpeedUpCost(*this, generationContext, currentTimestamp));
    // The price is at least 1. A cost of 8 beside `NoSpeedUpCost` gives 8, while two times
    // `NoSpeedUpCost` gives 1 and not the huge marker value.
    return {Currencies::Diamonds, cost == NoSpeedUpCost || cost < 1 ? 1 : cost};
}

bool MergeItem::ShouldLogMergeAnalytics() const {
    // Must come first, since the checks below read the definition.
    if (!_definitionRef.IsResolved()) {
        CLog::Warning("Cannot tell whether to report the merge of an item without a definition");
        return false;
    }
    // The range test relies on the order of the enum: every value from `PiggyBank_01` to
    // `PiggyBank_05` counts.
    return Chest().IsChest() || (ItemType() >= ItemType::PiggyBank_01 && ItemType() <= ItemType::PiggyBank_05);
}

} // namespace GameLogic
