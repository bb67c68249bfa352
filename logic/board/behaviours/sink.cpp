/*
 * Runs sinks from config to completion. A config row names a factory type and lists its scores;
 * ConstructFactory parses them into a factory, which the item's features share. CreateState asks
 * that factory for a new state, and the views then query and feed the state held by the item. Two
 * kinds of state add up scores toward one number, while the third counts items against a target
 * for each kind.
 */
#include "logic/board/behaviours/sink.h"

#include <algorithm>

#include "logic/board/items/merge_item.h"
#include "sdk/config/cells/csv_reader.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(ISinkState, "GameLogic.Player.Items");

VANT_CLASS(SimpleSinkState, "GameLogic.Player.Items",
    Base(ISinkState),
    TypeCode(1),
    Member(1, _progress, Named("progress")),
    Member(2, _target, Named("target")),
    Member(3, _takeInScores, Named("takeInScores")),
    Member(4, _rewardItem, Named("rewardItem")));

// Has the same members as SimpleSinkState, because both inherit them from ScoringSinkState; the
// type code tells the two apart.
VANT_CLASS(SingleTargetSinkState, "GameLogic.Player.Items",
    Base(ISinkState),
    TypeCode(2),
    Member(1, _progress, Named("progress")),
    Member(2, _target, Named("target")),
    Member(3, _takeInScores, Named("takeInScores")),
    Member(4, _rewardItem, Named("rewardItem")));

VANT_CLASS(MultiTargetSinkState, "GameLogic.Player.Items",
    Base(ISinkState),
    TypeCode(3),
    Member(1, _progress, Named("progress")),
    Member(2, _targets, Named("targets")),
    Member(3, _rewardItem, Named("rewardItem")));

VANT_ABSTRACT(ISinkStateFactory, "GameLogic.Player.Items");

VANT_CLASS(SimpleSinkStateFactory, "GameLogic.Player.Items",
    Base(ISinkStateFactory),
    TypeCode(1),
    Member(1, Scores),
    Member(2, ScoreTarget),
    Member(3, Reward));

VANT_CLASS(SingleTargetSinkStateFactory, "GameLogic.Player.Items",
    Base(ISinkStateFactory),
    TypeCode(2),
    Member(1, Scores),
    Member(2, ScoreTarget),
    Member(3, Reward));

VANT_CLASS(MultiTargetSinkStateFactory, "GameLogic.Player.Items",
    Base(ISinkStateFactory),
    TypeCode(3),
    Member(1, ScoreTargets),
    Member(2, Reward));

VANT_CLASS(SinkFeatures, "GameLogic.Player.Items",
    Member(1, IsSink),
    Member(2, Factory));

VANT_RECORD(SinkFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(FactoryType),
    Field(Scores),
    Field(Reward),
    Field(FinalScore));

namespace {

int32_t Total(const ItemTypeScores& scores) {
    int32_t total = 0;
    for (const int32_t score : scores.Values()) total += score;
    return total;
}

// Reads "item;number" entries. An entry with fewer than two parts throws, and parts after the
// second are ignored.
ItemTypeScores ParseScores(const std::vector<std::string>& entries) {
    ItemTypeScores scores;
    for (const std::string& entry : entries) {
        const std::vector<std::string_view> fields = Split(entry, ';');
        if (fields.size() < 2) throw InvalidOperationException("The sink score '" + entry + "' lacks its number");
        const auto item = CsvReader::ParseCell<ItemType>(fields[0]);
        scores.Add(item, CsvReader::ParseCell<int32_t>(fields[1]));
    }
    return scores;
}

} // namespace

bool ISinkState::IsCompleted() const {
    const auto [progress, target] = GetProgress();
    // Not a test for equality, because a SimpleSinkState can pass its target. A target of 0 is
    // completed from the start.
    return progress >= target;
}

ScoringSinkState::ScoringSinkState(ItemTypeScores scores, int32_t target, VantRef<ItemDefinition> reward)
    : _target(target), _takeInScores(std::move(scores)), _rewardItem(reward) {}

// Looks only at the score table, so a completed sink of this kind still says yes to an item it has
// a score for.
bool ScoringSinkState::DoesTakeIn(ItemType itemType) const {
    return _takeInScores.ContainsKey(itemType);
}

const ItemDefinition& ScoringSinkState::CompletionItem() const {
    return *_rewardItem;
}

// Keeps the surplus: at 8 of 10, an item worth 5 makes it 13.
bool SimpleSinkState::IncreaseProgress(ItemType inputItem) {
    _progress += _takeInScores.At(inputItem);
    return IsCompleted();
}

bool SingleTargetSinkState::IncreaseProgress(ItemType inputItem) {
    // Here the same item, worth 5 at 8 of 10, makes it 10 and the surplus is lost.
    _progress = std::min(_progress + _takeInScores.At(inputItem), _target);
    return IsCompleted();
}

MultiTargetSinkState::MultiTargetSinkState(ItemTypeScores targets, VantRef<ItemDefinition> reward)
    : _targets(std::move(targets)), _rewardItem(reward) {
    // Each target kind starts with an entry of 0, because DoesTakeIn and IncreaseProgress look the
    // count up without testing that it exists.
    for (const ItemType item : _targets.Keys()) _progress.Add(item, 0);
}

// Refuses a kind once its own target is reached, even while other kinds are still wanted.
bool MultiTargetSinkState::DoesTakeIn(ItemType itemType) const {
    const int32_t* target = _targets.TryGetValue(itemType);
    return target && _progress.At(itemType) < *target;
}

// An item that is not wanted changes nothing, yet the result is still true if the sink was already
// completed.
bool MultiTargetSinkState::IncreaseProgress(ItemType inputItem) {
    if (DoesTakeIn(inputItem)) ++_progress.At(inputItem);
    return IsCompleted();
}

// Sums are enough to judge completion because no count is raised past its own target, so a surplus
// of one kind cannot stand in for another. With targets 2 and 3 and counts 2 and 1, this gives 3
// of 5.
std::pair<int32_t, int32_t> MultiTargetSinkState::GetProgress() const {
    return {Total(_progress), Total(_targets)};
}

const ItemDefinition& MultiTargetSinkState::CompletionItem() const {
    return *_rewardItem;
}

ScoringSinkStateFactory::ScoringSinkStateFactory(ItemTypeScores scores, int32_t scoreTarget, ItemType reward)
    : Scores(std::move(scores)), ScoreTarget(scoreTarget), Reward(VantRef<ItemDefinition>::FromKey(reward)) {}

// The state's constructor takes the scores by value, so the factory keeps its own table and can
// create further states.
Owned<ISinkState> SimpleSinkStateFactory::Create() const {
    return MakeOwned<SimpleSinkState>(Scores, ScoreTarget, Reward);
}

Owned<ISinkState> SingleTargetSinkStateFactory::Create() const {
    return MakeOwned<SingleTargetSinkState>(Scores, ScoreTarget, Reward);
}

MultiTargetSinkStateFactory::MultiTargetSinkStateFactory(ItemTypeScores scoreTargets, ItemType reward)
    : ScoreTargets(std::move(scoreTargets)), Reward(VantRef<ItemDefinition>::FromKey(reward)) {}

Owned<ISinkState> MultiTargetSinkStateFactory::Create() const {
    return MakeOwned<MultiTargetSinkState>(ScoreTargets, Reward);
}

Owned<ISinkState> SinkFeatures::CreateState() const {
    // The factory is touched only for a sink, so NoSink can leave it null.
    return IsSink ? Factory->Create() : nullptr;
}

SinkFeatures SinkFeaturesSource::ToConfigData(const IProducerFactory&) const {
    // Having a row is what makes an item a sink; the row has no flag of its own for this.
    return {true, ItemsConfigExtensions::ConstructFactory(FactoryType, Scores, Reward, FinalScore)};
}

Shared<const ISinkStateFactory> ItemsConfigExtensions::ConstructFactory(std::string_view type,
                                                                        const std::vector<std::string>& scores,
                                                                        ItemType reward, int32_t finalScore) {
    // Parsed before the type is looked at, so a malformed score throws first even when the type is
    // unknown too.
    ItemTypeScores parsed = ParseScores(scores);
    if (type == "Simple") return MakeShared<SimpleSinkStateFactory>(std::move(parsed), finalScore, reward);
    if (type == "Single") return MakeShared<SingleTargetSinkStateFactory>(std::move(parsed), finalScore, reward);
    // The numbers serve as item counts per kind here, not as scores, and finalScore is not used:
    // the overall target is the sum of the counts.
    if (type == "Multiple") return MakeShared<MultiTargetSinkStateFactory>(std::move(parsed), reward);
    throw InvalidOperationException("Don't know how to parse [factory={type}]");
}

bool SinkView::IsSink() const {
    return _item.Definition().SinkFeatures->IsSink;
}

Ptr<const ISinkState> SinkView::GetSinkState() const {
    return _item.Extra().SinkState;
}

// An item without a sink state takes in nothing and, in IsSinkCompleted, never counts as
// completed.
bool SinkView::DoesTakeInItem(GameLogic::ItemType type) const {
    const Ptr<const ISinkState> state = GetSinkState();
    return state && state->DoesTakeIn(type);
}

bool SinkView::IsSinkCompleted() const {
    const Ptr<const ISinkState> state = GetSinkState();
    return state && state->IsCompleted();
}

const ItemDefinition& SinkView::SinkCompletionItem() const {
    return GetSinkState()->CompletionItem();
}

bool MutableSinkView::DoTakeInAction(GameLogic::ItemType type) {
    // The base view holds a const reference, but this view can only be constructed from a mutable
    // item, so the cast restores access the caller already had. The sink state is used without a
    // null test, so ask DoesTakeInItem first: it is false when there is no state.
    return const_cast<MergeItem&>(_item).Extra().SinkState->IncreaseProgress(type);
}

} // namespace GameLogic
