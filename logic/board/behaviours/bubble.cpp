/*
 * Decides after a merge whether a bubble appears, and answers for the price, end and replacement
 * of an existing one. ShouldSpawn takes the odds from OddsToSpawnBubble, adjusts them for the
 * player and the board, and compares them with a roll derived from the timestamp.
 * ShouldSpawnBooster is a separate, much rarer draw that also picks the item. A bubble exists
 * exactly as long as the item carries a BubbleState.
 */
#include "logic/board/behaviours/bubble.h"

#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/producers/time_based_random.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(BubbleFeatures, "GameLogic.Player.Items",
    Member(1, BubbleDuration),
    Member(2, OpenCurrency),
    Member(3, OpenQuantity),
    Member(4, ReplacementItem),
    Member(5, SpawnOdds));

VANT_CLASS(BubbleState, "GameLogic.Player.Items",
    Member(1, BubbleEndTime));

VANT_RECORD(BubbleFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(BubbleDuration),
    Field(OpenCurrency),
    Field(OpenCost),
    Field(SpawnOdds),
    Field(ReplacementItem));

namespace {

constexpr int32_t BubbleRollMax = 100;
/// Percentage points off the odds for each bubble that is already on the board.
constexpr int32_t BubbleCountAdjustmentQuot = 8;
// Applied to items the player has not discovered yet: odds of 10 become 15.
constexpr F32 FirstEncounterBubbleChanceQuotient = F32::Ratio(3, 2);
// The counts of last-level items between which the odds fade from full to none.
constexpr F32 OddsMin = F32::FromInt(3);
constexpr F32 OddsMax = F32::FromInt(7);

constexpr int32_t BoosterBubbleRollMax = 4000;
constexpr int32_t BoosterBubbleSuccessThreshold = 3995;
constexpr int32_t BoosterPickRollMax = 100;
constexpr int32_t BoosterRollThreshold = 25;

} // namespace

// SpawnOdds stays 0, which makes ShouldSpawn refuse. The price and the replacement are filled in
// so that a bubble placed around the item by other means can still be bought or burst.
BubbleFeatures BubbleFeatures::Placeholder() {
    return {.BubbleDuration = DefaultBubbleDuration,
            .OpenCurrency = Currencies::Diamonds,
            .OpenQuantity = 1000,
            .ReplacementItem = VantRef<ItemDefinition>::FromKey(ItemType::BronzeCoin_03)};
}

BubbleFeatures BubbleFeaturesSource::ToConfigData(const IProducerFactory&) const {
    return {.BubbleDuration = BubbleDuration,
            .OpenCurrency = OpenCurrency,
            .OpenQuantity = OpenCost,
            .ReplacementItem = VantRef<ItemDefinition>::FromKey(ReplacementItem),
            .SpawnOdds = SpawnOdds};
}

int32_t BubbleSpawnLogic::OddsToSpawnBubble(const ItemDefinition& definition, int32_t maxLevelItemsCount) {
    // With SpawnOdds 20 and 5 last-level items the fade is (5 - 3) / (7 - 3) = 0.5 and the odds
    // are 10. Without the clamp, fewer than 3 items would raise the odds above the configured
    // value and more than 7 would make them negative.
    const F32 fade = F32::Clamp01((maxLevelItemsCount - OddsMin) / (OddsMax - OddsMin));
    // Rounding down means small odds vanish before the fade is complete: 3 at 6 items gives 0.75,
    // hence 0.
    return F32::FloorToInt(definition.BubbleFeatures->SpawnOdds * (1 - fade));
}

bool BubbleSpawnLogic::ShouldSpawn(const ItemDefinition& definition, bool hasBeenDiscovered, int32_t bubbleItemsOnBoard,
                                   int32_t playerBehaviourBasedChance, VantTime timestamp, int32_t maxLevelItemsCount) {
    if (BubblesDisabledDebug) return false;

    int32_t odds = OddsToSpawnBubble(definition, maxLevelItemsCount);
    // These limits are absolute and are checked before any roll. Odds that have faded to 0 end
    // here, so the bonus for a first encounter cannot revive them.
    if (bubbleItemsOnBoard >= MaxBubbleItemsOnBoard || playerBehaviourBasedChance < 1 || odds < 1) return false;
    if (!hasBeenDiscovered) odds = F32::RoundToInt(odds * FirstEncounterBubbleChanceQuotient);

    // Both odds and chance are percentages, hence the division by 100. Odds of 30, a chance of 100
    // and 2 bubbles give 30 - 16 = 14; with a chance of 50 it is 15 - 16 = -1, which no roll from
    // 0 upwards can undercut.
    const F32 threshold =
        F32::Ratio100(odds * playerBehaviourBasedChance) - BubbleCountAdjustmentQuot * bubbleItemsOnBoard;
    return TimeBasedRandom::Roll(timestamp, BubbleRollMax) < threshold;
}

Ptr<const ItemDefinition> BubbleSpawnLogic::ShouldSpawnBooster(VantTime timestamp,
                                                               IGenerationContext& generationContext) {
    // One generator serves both draws, so their order is part of the result.
    RandomPCG random = TimeBasedRandom::GetRandom(timestamp);
    // Success needs a draw above 3995. If draws run from 0 to 3999, that is 4 in 4000, or one in a
    // thousand.
    if (random.NextInt(BoosterBubbleRollMax) <= BoosterBubbleSuccessThreshold) return nullptr;

    const int32_t pick = random.NextInt(BoosterPickRollMax);
    // Draws of 0 to 24 give Booster_01 and all higher ones TimeSkipBooster_01.
    const ItemType booster = pick < BoosterRollThreshold ? ItemType::Booster_01 : ItemType::TimeSkipBooster_01;
    return generationContext.GameConfig().Items.TryGetValue(booster);
}

VantTime BubbleView::GetBubbleEndTime() const {
    // Ask IsInsideBubble first, as the state is read here without a test.
    return _item.Extra().BubbleState->BubbleEndTime;
}

BubbleView::Price BubbleView::GetBubbleOpenCost() const {
    const BubbleFeatures& features = *_item.Definition().BubbleFeatures;
    return {features.OpenCurrency, features.OpenQuantity};
}

Ptr<const ItemDefinition> BubbleView::GetBubbleReplacementItem() const {
    return Deref(_item.Definition().BubbleFeatures->ReplacementItem);
}

void MutableBubbleView::RemoveItemFromBubble() {
    // Clearing the state is all that happens; no currency is taken here. From then on the item may
    // answer as a producer or booster again, since both checks exclude items in bubbles.
    const_cast<MergeItem&>(_item).Extra().BubbleState.Reset();
}

} // namespace GameLogic
