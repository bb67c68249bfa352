// Items that the player taps to use up. The board removes the item, and the caller then runs its collect action.
#pragma once

#include <string_view>

#include "logic/board/behaviours/collect_value.h"
#include "logic/board/item_type.h"

namespace GameLogic {

class ICollectionContext;
class IProducerFactory;

// What collecting an item does. Actions are shared as const objects, so an implementation keeps no
// state between calls and makes its changes through the context.
struct ICollectAction {
    virtual ~ICollectAction() = default;

    // Asked while the item can still be kept. Unless overridden, it answers yes.
    virtual bool CanBeCollected(ICollectionContext& collectionContext, const MergeItem& collectedItem,
                                VantTime timestamp) const;
    /// `coordinate` is the cell that the item has left.
    virtual std::vector<MergeBoardAct> Collect(ICollectionContext& collectionContext, Coordinate coordinate,
                                               const MergeItem& collectedItem, VantTime timestamp) const = 0;
    // Compares by kind and content, not by address, so two actions built from the same config text
    // can be equal.
    virtual bool Equals(const ICollectAction& other) const = 0;
};
VANT_DECLARE(ICollectAction);

struct CollectCurrencyAction : ICollectAction {
    // Null in a default-built action. Equals copes with that, but Collect needs a calculator.
    Shared<const ICalculateCollectValue> ValueCalculator;

    CollectCurrencyAction() = default;
    explicit CollectCurrencyAction(Shared<const ICalculateCollectValue> calculator)
        : ValueCalculator(std::move(calculator)) {}

    bool CanBeCollected(ICollectionContext&, const MergeItem&, VantTime) const override;
    std::vector<MergeBoardAct> Collect(ICollectionContext&, Coordinate, const MergeItem&, VantTime) const override;
    bool Equals(const ICollectAction& other) const override;
};
VANT_DECLARE(CollectCurrencyAction);

/// Brings every timer of the board closer.
struct TimeSkipCollectAction : ICollectAction {
    // Used both for the skip and for the booster report.
    VantDuration DurationToSkip;

    TimeSkipCollectAction() = default;
    explicit TimeSkipCollectAction(VantDuration durationToSkip) : DurationToSkip(durationToSkip) {}

    std::vector<MergeBoardAct> Collect(ICollectionContext&, Coordinate, const MergeItem&, VantTime) const override;
    bool Equals(const ICollectAction& other) const override;
};
VANT_DECLARE(TimeSkipCollectAction);

/// Puts another item in the collected one's place, as when a dormant booster is switched on.
struct TransformCollectAction : ICollectAction {
    // Must point to a real item by the time of Collect, which dereferences it without a check.
    VantRef<ItemDefinition> TransformsInto;

    TransformCollectAction() = default;
    explicit TransformCollectAction(ItemType transformsInto);

    std::vector<MergeBoardAct> Collect(ICollectionContext&, Coordinate, const MergeItem&, VantTime) const override;
    bool Equals(const ICollectAction& other) const override;
};
VANT_DECLARE(TransformCollectAction);

/// Advances the current story event by the value of `ProgressItem`, whatever the level of the collected item.
struct CollectEventProgressAction : ICollectAction {
    // Serves only as a measure of progress: its level is looked up, and the item itself is never
    // put on the board.
    VantRef<ItemDefinition> ProgressItem;

    CollectEventProgressAction() = default;
    explicit CollectEventProgressAction(ItemType progressItem);

    std::vector<MergeBoardAct> Collect(ICollectionContext&, Coordinate, const MergeItem&, VantTime) const override;
    bool Equals(const ICollectAction& other) const override;
};
VANT_DECLARE(CollectEventProgressAction);

// Gives the player energy without limit for a time. MergeItem::InfiniteEnergyDuration looks for
// this very type to read the duration without collecting the item.
struct InfiniteEnergyCollectAction : ICollectAction {
    VantDuration Duration;

    InfiniteEnergyCollectAction() = default;
    explicit InfiniteEnergyCollectAction(VantDuration duration) : Duration(duration) {}

    std::vector<MergeBoardAct> Collect(ICollectionContext&, Coordinate, const MergeItem&, VantTime) const override;
    bool Equals(const ICollectAction& other) const override;
};
VANT_DECLARE(InfiniteEnergyCollectAction);

// The collect side of an item's definition. Check Collectable before using the action, because
// NoCollectable leaves the action null.
struct CollectableFeatures {
    bool Collectable = false;
    Shared<const ICollectAction> CollectAction;

    static CollectableFeatures NoCollectable() { return {}; }
};
VANT_DECLARE(CollectableFeatures);

// The config row behind CollectableFeatures. It has no flag of its own, since having a row already
// makes the item collectable.
struct CollectableFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    std::string ActionType;
    // What this holds depends on ActionType: an item type for "Transform" and "EventProgress", a
    // duration for "TimeSkip" and "InfiniteEnergy", and the three parts of a calculator for
    // "Currency".
    std::vector<std::string> ActionArg;

    CollectableFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(CollectableFeaturesSource);

namespace ItemsConfigExtensions {

// Throws InvalidOperationException for an unknown type or when the arguments are missing, so it
// never returns null for a bad row.
Shared<const ICollectAction> ConstructCollectAction(std::string_view actionType,
                                                    const std::vector<std::string>& actionArgs);

} // namespace ItemsConfigExtensions

} // namespace GameLogic
