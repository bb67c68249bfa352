// Sinks eat the items that are dragged onto them, and turn into a reward when they have had enough.
#pragma once

#include <string_view>
#include <utility>

#include "logic/board/item_type.h"
#include "logic/board/items/merge_item.h"
#include "logic/vocabulary.h"

namespace GameLogic {

class IProducerFactory;
class MergeItem;

using ItemTypeScores = OrderedDictionary<ItemType, int32_t>;

VANT_ENUM(SinkType, SingleTarget, MultiTarget, SequentialTarget);

class ISinkState {
public:
    virtual ~ISinkState() = default;

    virtual bool DoesTakeIn(ItemType itemType) const = 0;
    /// For an item that the sink takes in. Returns whether the sink is completed.
    virtual bool IncreaseProgress(ItemType inputItem) = 0;
    /// The progress and its target.
    virtual std::pair<int32_t, int32_t> GetProgress() const = 0;
    bool IsCompleted() const;
    virtual const ItemDefinition& CompletionItem() const = 0;
    virtual const ItemTypeScores& GetItemTypeScores() const = 0;
    virtual SinkType GetSinkType() const = 0;
};
VANT_DECLARE(ISinkState);

/// Adds up the scores of what it eats toward one target.
class ScoringSinkState : public ISinkState {
public:
    ScoringSinkState() = default;
    ScoringSinkState(ItemTypeScores scores, int32_t target, VantRef<ItemDefinition> reward);

    bool DoesTakeIn(ItemType itemType) const override;
    std::pair<int32_t, int32_t> GetProgress() const override { return {_progress, _target}; }
    const ItemDefinition& CompletionItem() const override;
    const ItemTypeScores& GetItemTypeScores() const override { return _takeInScores; }
    SinkType GetSinkType() const override { return SinkType::SingleTarget; }

protected:
    int32_t _progress = 0;
    int32_t _target = 0;
    ItemTypeScores _takeInScores;
    VantRef<ItemDefinition> _rewardItem;
};

/// Its score may pass the target.
class SimpleSinkState : public ScoringSinkState {
    VANT_DECLARE_FRIEND(SimpleSinkState);

public:
    using ScoringSinkState::ScoringSinkState;
    bool IncreaseProgress(ItemType inputItem) override;
};

/// Its score stops at the target.
class SingleTargetSinkState : public ScoringSinkState {
    VANT_DECLARE_FRIEND(SingleTargetSinkState);

public:
    using ScoringSinkState::ScoringSinkState;
    bool IncreaseProgress(ItemType inputItem) override;
};

/// Wants a number of items of each of several kinds.
class MultiTargetSinkState : public ISinkState {
    VANT_DECLARE_FRIEND(MultiTargetSinkState);

public:
    MultiTargetSinkState() = default;
    MultiTargetSinkState(ItemTypeScores targets, VantRef<ItemDefinition> reward);

    bool DoesTakeIn(ItemType itemType) const override;
    bool IncreaseProgress(ItemType inputItem) override;
    std::pair<int32_t, int32_t> GetProgress() const override;
    const ItemDefinition& CompletionItem() const override;
    /// How many of each kind it has eaten.
    const ItemTypeScores& GetItemTypeScores() const override { return _progress; }
    const ItemTypeScores& GetItemTypeScoreTargets() const { return _targets; }
    SinkType GetSinkType() const override { return SinkType::MultiTarget; }

private:
    ItemTypeScores _progress;
    ItemTypeScores _targets;
    VantRef<ItemDefinition> _rewardItem;
};

struct ISinkStateFactory {
    virtual ~ISinkStateFactory() = default;
    virtual Owned<ISinkState> Create() const = 0;
};
VANT_DECLARE(ISinkStateFactory);

struct ScoringSinkStateFactory : ISinkStateFactory {
    ItemTypeScores Scores;
    int32_t ScoreTarget = 0;
    VantRef<ItemDefinition> Reward;

    ScoringSinkStateFactory() = default;
    ScoringSinkStateFactory(ItemTypeScores scores, int32_t scoreTarget, ItemType reward);
};

struct SimpleSinkStateFactory : ScoringSinkStateFactory {
    using ScoringSinkStateFactory::ScoringSinkStateFactory;
    Owned<ISinkState> Create() const override;
};
VANT_DECLARE(SimpleSinkStateFactory);

struct SingleTargetSinkStateFactory : ScoringSinkStateFactory {
    using ScoringSinkStateFactory::ScoringSinkStateFactory;
    Owned<ISinkState> Create() const override;
};
VANT_DECLARE(SingleTargetSinkStateFactory);

struct MultiTargetSinkStateFactory : ISinkStateFactory {
    ItemTypeScores ScoreTargets;
    VantRef<ItemDefinition> Reward;

    MultiTargetSinkStateFactory() = default;
    MultiTargetSinkStateFactory(ItemTypeScores scoreTargets, ItemType reward);
    Owned<ISinkState> Create() const override;
};
VANT_DECLARE(MultiTargetSinkStateFactory);

struct SinkFeatures {
    bool IsSink = false;
    Shared<const ISinkStateFactory> Factory;

    static SinkFeatures NoSink() { return {}; }

    /// Null for an item that is no sink.
    Owned<ISinkState> CreateState() const;
};
VANT_DECLARE(SinkFeatures);

struct SinkFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    std::string FactoryType;
    /// Each is "item;number".
    std::vector<std::string> Scores;
    ItemType Reward = ItemType::None;
    int32_t FinalScore = 0;

    SinkFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(SinkFeaturesSource);

namespace ItemsConfigExtensions {

Shared<const ISinkStateFactory> ConstructFactory(std::string_view type, const std::vector<std::string>& scores,
                                                 ItemType reward, int32_t finalScore);

} // namespace ItemsConfigExtensions

/// What an item answers as a sink.
class SinkView {
public:
    explicit SinkView(const MergeItem& item) : _item(item) {}

    bool IsSink() const;
    Ptr<const ISinkState> GetSinkState() const;
    bool DoesTakeInItem(GameLogic::ItemType type) const;
    bool IsSinkCompleted() const;
    /// Throws for an item without a sink state.
    const ItemDefinition& SinkCompletionItem() const;

protected:
    const MergeItem& _item;
};

/// Feeding a sink.
class MutableSinkView : public SinkView {
public:
    explicit MutableSinkView(MergeItem& item) : SinkView(item) {}

    /// Returns whether that completed the sink.
    bool DoTakeInAction(GameLogic::ItemType type);
};

inline SinkView MergeItem::Sink() const {
    return SinkView(*this);
}

inline MutableSinkView MergeItem::Sink() {
    return MutableSinkView(*this);
}

} // namespace GameLogic
