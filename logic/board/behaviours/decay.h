// Items with a lifetime, at whose end they turn into another item or vanish.
#pragma once

#include "logic/board/behaviours/timed_progress.h"
#include "logic/board/item_type.h"
#include "logic/board/items/merge_item.h"

namespace GameLogic {

class IGenerationContext;
class IItemProducer;
class IProducerFactory;
class MergeItem;

VANT_ENUM_OF(DecayMergeMode, int32_t, "GameLogic.Player.Items", Reset, Min, Average, Max, Sum);
VANT_ENUM_OF(DecayInheritMode, int32_t, "GameLogic.Player.Items", Reset, Retain);

struct DecayFeatures {
    bool DoesDecay = false;
    VantDuration Lifetime;
    Shared<const IItemProducer> ItemProducer;
    GameLogic::DecayMergeMode DecayMergeMode = GameLogic::DecayMergeMode::Reset;
    bool DoesBoosterAccelerateDecay = false;
    GameLogic::DecayInheritMode DecayInheritMode = GameLogic::DecayInheritMode::Reset;

    static DecayFeatures NoDecay();
    static DecayFeatures NoDecayButInherit();
    static DecayFeatures NoDecayButInheritAndSum();
    static DecayFeatures Decaying(VantDuration lifetime, Shared<const IItemProducer> producer,
                                  GameLogic::DecayMergeMode mergeMode, bool boosterAccelerates);

    /// An item that does not decay may still carry a state for what it turns into.
    bool NeedsDecayState() const { return DoesDecay || DecayInheritMode == GameLogic::DecayInheritMode::Retain; }
};
VANT_DECLARE(DecayFeatures);

class DecayState : public TimedProgress {
    VANT_DECLARE_FRIEND(DecayState);

public:
    DecayState() = default;
    explicit DecayState(VantTime timestamp) : TimedProgress(timestamp), StartTime(timestamp) {}

    /// Null when the product does not decay. An item without a state counts as one whose life has just begun.
    static Owned<DecayState> Combine(const DecayFeatures& features, Ptr<const DecayState> a, Ptr<const DecayState> b,
                                     VantTime timestamp);
    static Owned<DecayState> FromExisting(const DecayFeatures& features, Ptr<const DecayState> existing,
                                          VantTime timestamp);

    void CalculateNextEstimatedDecayEndTime(VantDuration lifetime, F32 multiplier, VantTime now);
    VantDuration RemainingDuration(VantTime now) const { return EstimatedTime - now; }
    VantDuration RemainingDuration() const { return RemainingDuration(CountedUpTo()); }
    void SkipGameTime(VantDuration duration);

    VantTime EstimatedTime;
    VantTime StartTime;
};

struct DecayFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    bool DoesDecay = false;
    VantDuration Lifetime;
    std::string ProducerType;
    std::string RandomMarker;
    std::string InitialSequence;
    std::vector<ItemType> Item;
    std::vector<int32_t> Weight;
    GameLogic::DecayMergeMode DecayMergeMode = GameLogic::DecayMergeMode::Reset;
    GameLogic::DecayInheritMode DecayInheritMode = GameLogic::DecayInheritMode::Reset;
    bool DoesBoosterAccelerateDecay = false;

    DecayFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(DecayFeaturesSource);

/// What an item answers about the end of its life.
class DecayView {
public:
    explicit DecayView(const MergeItem& item) : _item(item) {}

    bool IsItemDecayable() const;
    bool IsItemDecayableWithBoosterAcceleration() const;
    /// Null for an item that does not decay.
    Nullable<VantDuration> Lifetime() const;
    /// Null without a decay state.
    Nullable<VantDuration> RemainingDuration() const;
    /// The decay's end, or the end of a spawner that decays after its last cycle.
    Nullable<VantTime> GetEstimatedLifeEndTime() const;
    /// Draws what the item turns into; null when it just vanishes.
    Ptr<const ItemDefinition> DecayProduct(IGenerationContext& generationContext) const;

protected:
    const MergeItem& _item;
};

/// The bookkeeping of an item's decay.
class MutableDecayView : public DecayView {
public:
    explicit MutableDecayView(MergeItem& item) : DecayView(item) {}

    void CalculateNextEstimatedDecayEndTime(VantTime now);
};

inline DecayView MergeItem::Decay() const {
    return DecayView(*this);
}

inline MutableDecayView MergeItem::Decay() {
    return MutableDecayView(*this);
}

} // namespace GameLogic
