/*
 * Takes a chest through its life: a countdown, one roll of loot, then handing that loot out piece
 * by piece. The features are fixed data built from config or by the factory functions, while
 * ChestState holds the times and the remaining loot of one item. The views join the two: ChestView
 * answers questions from the item's definition and state, and MutableChestView changes the state.
 * The expected order is StartChestOpen, FillChestWithLoot once the chest is ready, then GetOneLoot
 * until the loot runs out.
 */
#include "logic/board/behaviours/chest.h"

#include <algorithm>

#include "logic/board/items/merge_item.h"
#include "logic/board/producers/producer_factory.h"
#include "logic/board/producers/producers.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/core/time/time_rules.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(ChestFeatures, "GameLogic.Player.Items",
    Member(1, IsChest),
    Member(2, OpenDuration),
    Member(3, HowManyToRoll),
    Member(4, LootProducer),
    Member(5, HintLocId));

// `_progress` and `_countedUpTo` are not declared in ChestState but come from its private base
// TimedProgress. Each field is given a name here that differs from the one in the code.
VANT_CLASS(ChestState, "GameLogic.Player.Items",
    Member(1, _openStartTime, Named("openStartTime")),
    Member(2, _estimatedEndTime, Named("estimatedEndTime")),
    Member(3, _progress, Named("relativeTimeSpendOnOpen")),
    Member(4, _remainingLoot, Named("remainingLoot")),
    Member(5, _hasBeenFilled, Named("hasBeenFilled")),
    Member(6, _countedUpTo, Named("lastAbsoluteUpdateTime")));

VANT_RECORD(ChestFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(OpenDuration),
    Field(HowManyToRoll),
    Field(HintLocId),
    Field(ProducerType),
    Field(RandomMarker),
    Field(InitialSequence),
    Field(Item),
    Field(Weight));

namespace {

constexpr F64 OneMinuteGemCost = F64::FromInt(2);
constexpr F64 TimeDiscountMin = F64::FromInt(0);
constexpr F64 TimeDiscountMax = F64::Ratio(1, 2);
// An exponent of one half is a square root, so the discount climbs quickly for short times and
// flattens for long ones.
constexpr F64 DiscountCurve = F64::Ratio(1, 2);
// Sixteen hours, the time at which the discount comes to about TimeDiscountMax.
constexpr int32_t UpperRangeOfTimeInSeconds = 16 * 60 * 60;

// The count is passed in rather than read from the features, because Combine needs the sum of two
// chests. The producer is used without a null check.
std::vector<Ptr<const ItemDefinition>> RollLoot(const ChestFeatures& features, int32_t count,
                                                IGenerationContext& context) {
    return features.LootProducer->Produce(context, count).ToVector();
}

} // namespace

// Gives a producer that is empty rather than null, so code that reaches LootProducer has an object
// to call.
ChestFeatures ChestFeatures::NoChest() {
    return {.LootProducer = MakeShared<EmptyProducer>()};
}

ChestFeatures ChestFeatures::WithRandomLoot(ItemType chestType, VantDuration openDuration, int32_t howManyToRoll,
                                            const std::vector<std::pair<ItemType, int32_t>>& weights,
                                            const std::vector<ItemType>& prefixItems) {
    Shared<const IItemSpawner> loot = MakeShared<RandomProducer>(weights);
    if (!prefixItems.empty()) {
        // The random producer becomes the fallback inside the prefix producer. The key contains
        // the chest type, which keeps the prefix progress of one type apart from that of another.
        loot = MakeShared<PrefixProducer>(std::string(LootRollerPrefix) + ToString(chestType), prefixItems, loot);
    }
    return {.IsChest = true, .OpenDuration = openDuration, .HowManyToRoll = howManyToRoll, .LootProducer = loot};
}

// Takes the roll count from the producer itself, so the two can't disagree. `loot` must not be
// null.
ChestFeatures ChestFeatures::WithConstantLoot(VantDuration openDuration, Shared<const ConstantProducer> loot) {
    return {
        .IsChest = true, .OpenDuration = openDuration, .HowManyToRoll = loot->SpawnQuantity(), .LootProducer = loot};
}

// A config row always yields a chest, and this is the one way here to get a HintLocId into the
// features.
ChestFeatures ChestFeaturesSource::ToConfigData(const IProducerFactory& producerFactory) const {
    return {
        .IsChest = true,
        .OpenDuration = OpenDuration,
        .HowManyToRoll = HowManyToRoll,
        .LootProducer = producerFactory.Create(RollHistoryType::Chest, ProducerType, RandomMarker, InitialSequence,
                                               ZipWeights(Item, Weight)),
        .HintLocId = HintLocId,
    };
}

ChestState ChestState::Combine(const ChestFeatures& features, const ChestFeatures& aFeatures, Ptr<const ChestState> a,
                               const ChestFeatures& bFeatures, Ptr<const ChestState> b, VantTime timestamp,
                               IGenerationContext& context) {
    ChestState combined;
    // If either state is missing, the result is a fresh state whose countdown hasn't started.
    if (!a || !b) return combined;

    const bool aReady = a->IsReadyForOpen(timestamp);
    const bool bReady = b->IsReadyForOpen(timestamp);
    const bool aFilled = a->_hasBeenFilled;
    const bool bFilled = b->_hasBeenFilled;
    // Both chests must be past their countdown or already filled. A ready chest merged with one
    // still counting gives an unstarted chest, and the time spent on either is not carried over.
    if (!(aReady || aFilled) || !(bReady || bFilled)) return combined;

    // The merged chest owes no further waiting. If neither chest was filled, it stays unfilled
    // here and its loot is rolled when it is opened.
    combined.ForceCompleteCountdown();
    if (aFilled || bFilled) {
        // A filled chest counts with what is left in it, an unfilled one with its full roll. With
        // 2 items left in `a` and a ready `b` that rolls 5, the merged chest gets 7 items from its
        // own producer.
        const int32_t aCount = aFilled ? a->GetLootCount() : aFeatures.HowManyToRoll;
        const int32_t bCount = bFilled ? b->GetLootCount() : bFeatures.HowManyToRoll;
        combined.OpenAndFillRewards(RollLoot(features, aCount + bCount, context));
    }
    return combined;
}

int32_t ChestState::GetDiscountedGemCostForTime(VantDuration duration) {
    const auto seconds = static_cast<int32_t>(duration.Milliseconds / VantDuration::MillisecondsPerSecond);
    if (seconds < 1) return 0;

    // Not clamped: the discount goes on growing past the upper range.
    const F64 position = F64::FromInt(seconds - 1) / UpperRangeOfTimeInSeconds;
    const F64 discount = (TimeDiscountMax - TimeDiscountMin) * F64::Pow(position, DiscountCurve) + TimeDiscountMin;
    const F64 minutes = F64::FromInt(seconds) / 60;
    return F64::CeilToInt(minutes * OneMinuteGemCost * (1 - discount));
}

std::pair<Currencies, int64_t> ChestState::CalculateFastOpenCost(VantTime now, VantDuration openDuration) const {
    if (HasOpeningStarted() && now > _estimatedEndTime) return {Currencies::Diamonds, 0};
    // A clock that stands before the start would make the remaining time longer than the real
    // wait, so the price is then that of the full duration.
    if (!HasOpeningStarted() || now < _openStartTime) {
        return {Currencies::Diamonds, GetDiscountedGemCostForTime(openDuration)};
    }
    // While the countdown runs, only the remaining time is paid for. Less than a second left
    // truncates to zero seconds and costs 0.
    return {Currencies::Diamonds, std::max(0, GetDiscountedGemCostForTime(_estimatedEndTime - now))};
}

VantTime ChestState::EstimateEnd(VantDuration duration, F32 multiplier, VantTime now) const {
    // Progress made earlier is taken off before the boost is applied: with 60 minutes in all and
    // 20 done, only 40 go into BoostedDuration.
    return now + BoostedDuration(duration - _progress, multiplier, VantDuration::RoundingMode::Floor);
}

void ChestState::StartChestOpenCountdown(VantTime now, VantDuration duration, F32 multiplier) {
    _openStartTime = now;
    // An epoch `now` leaves the end time as it was, so a fresh chest still counts as unstarted,
    // since HasOpeningStarted looks at the end time.
    if (now != VantTime::Epoch) _estimatedEndTime = EstimateEnd(duration, multiplier, now);
}

// Works out the end anew, for instance under another multiplier. Progress must be brought up to
// `now` first, because time that isn't in `_progress` would be waited for again.
void ChestState::CalculateEstimatedOpenEndTime(VantDuration duration, F32 multiplier, VantTime now) {
    if (HasOpeningStarted()) _estimatedEndTime = EstimateEnd(duration, multiplier, now);
}

void ChestState::SkipGameTime(VantDuration duration) {
    // The epoch stands for "not started", so a time that rests there must not be moved; hence this
    // helper instead of a plain subtraction. Start and end shift by the same duration.
    _openStartTime = TimeHelper::SubtractDurationFromTimestampIfGreaterThanEpoch(_openStartTime, duration);
    _estimatedEndTime = TimeHelper::SubtractDurationFromTimestampIfGreaterThanEpoch(_estimatedEndTime, duration);
}

// Replaces any loot still in the chest. The filled flag is set even for an empty list, and a null
// item keeps its slot as `None`, so the loot count equals the number of rolls.
void ChestState::OpenAndFillRewards(const std::vector<Ptr<const ItemDefinition>>& items) {
    using Ref = VantRef<ItemDefinition>;
    _hasBeenFilled = true;
    _remainingLoot.clear();
    for (const auto& item : items) _remainingLoot.push_back(item ? Ref::FromItem(item) : Ref::FromKey(ItemType::None));
}

Ptr<const ItemDefinition> ChestState::GetNextLoot() {
    if (_remainingLoot.empty()) return nullptr;
    // Copied before the erase, which destroys the front element. The slot is used up even when it
    // holds `None`, so a null result alone doesn't prove that the chest is empty.
    const VantRef<ItemDefinition> loot = _remainingLoot.front();
    _remainingLoot.erase(_remainingLoot.begin());
    return !loot || loot.Key() == ItemType::None ? nullptr : &*loot;
}

bool ChestView::IsChest() const {
    return _item.Definition().ChestFeatures->IsChest;
}

VantDuration ChestView::GetChestOpenDuration() const {
    return _item.Definition().ChestFeatures->OpenDuration;
}

// True while the countdown can still be started; whether the loot can be taken is answered by
// IsLootable.
bool ChestView::CanBeOpened() const {
    const Ptr<const ChestState> state = GetChestState();
    return state && !state->HasOpeningStarted();
}

VantTime ChestView::GetChestEstimatedOpeningTime() const {
    return GetChestState()->EstimatedEndTime();
}

bool ChestView::IsReadyForOpen(VantTime currentTime) const {
    const Ptr<const ChestState> state = GetChestState();
    return state && state->IsReadyForOpen(currentTime);
}

ChestView::Price ChestView::GetFastOpenCost(VantTime timestamp) const {
    const auto [currency, amount] = GetChestState()->CalculateFastOpenCost(timestamp, GetChestOpenDuration());
    // A price of zero is raised to one, so a countdown that is already over is still quoted at one
    // diamond.
    return {currency, amount == 0 ? 1 : amount};
}

bool ChestView::IsLootable() const {
    const Ptr<const ChestState> state = GetChestState();
    return state && state->IsReadyForLooting();
}

TakeItemFromChestResult ChestView::TakeItemFromChest() const {
    if (!IsChest() || !IsLootable()) return TakeItemFromChestResult::Nothing;
    // The count is read before anything is taken, so ask this ahead of GetOneLoot. With 2 items
    // left the chest stays; with 1 or none it goes.
    return GetChestState()->GetLootCount() <= 1 ? TakeItemFromChestResult::ItemAddedAndChestRemoved
                                                : TakeItemFromChestResult::ItemAdded;
}

ChestState& MutableChestView::State() const {
    // The base class keeps a const reference, but the constructor of this class accepts only a
    // mutable item, which makes casting the const away legal. The item must have a chest state.
    return *const_cast<MergeItem&>(_item).Extra().ChestState;
}

void MutableChestView::StartChestOpen(VantTime currentTime) {
    State().StartChestOpenCountdown(currentTime, GetChestOpenDuration(), _item.GetTimeBoostMultiplier());
}

void MutableChestView::ForceCompleteChestCountdown() {
    State().ForceCompleteCountdown();
}

void MutableChestView::FillChestWithLoot(IGenerationContext& generationContext) {
    const ChestFeatures& features = *_item.Definition().ChestFeatures;
    State().OpenAndFillRewards(RollLoot(features, features.HowManyToRoll, generationContext));
}

Ptr<const ItemDefinition> MutableChestView::GetOneLoot() {
    return State().GetNextLoot();
}

} // namespace GameLogic
