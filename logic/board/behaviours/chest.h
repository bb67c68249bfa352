// Chests: the player starts a countdown, the first tap after it rolls the loot, and each tap hands out one item.
#pragma once

#include <string_view>
#include <utility>

#include "logic/board/behaviours/timed_progress.h"
#include "logic/board/item_type.h"
#include "logic/board/items/merge_item.h"
#include "logic/player/wallet/currencies.h"

namespace GameLogic {

class IGenerationContext;
class IItemProducer;
class IProducerFactory;
class ConstantProducer;
class MergeItem;
enum class TakeItemFromChestResult : int32_t;

struct ChestFeatures {
    static constexpr std::string_view LootRollerPrefix = "loot";

    bool IsChest = false;
    VantDuration OpenDuration;
    int32_t HowManyToRoll = 0;
    Shared<const IItemProducer> LootProducer;
    Nullable<std::string> HintLocId;

    static ChestFeatures NoChest();
    /// Rolls by weight, after first handing out `prefixItems`, once for each player.
    static ChestFeatures WithRandomLoot(ItemType chestType, VantDuration openDuration, int32_t howManyToRoll,
                                        const std::vector<std::pair<ItemType, int32_t>>& weights,
                                        const std::vector<ItemType>& prefixItems = {});
    /// Holds all that the producer does.
    static ChestFeatures WithConstantLoot(VantDuration openDuration, Shared<const ConstantProducer> loot);

    bool IsInstantlyOpenedChest() const { return OpenDuration == VantDuration::Zero; }
};
VANT_DECLARE(ChestFeatures);

class ChestState : private TimedProgress {
    VANT_DECLARE_FRIEND(ChestState);

public:
    /// The state of the chest that `a` and `b` merge into. Loot that was rolled already is rolled anew.
    static ChestState Combine(const ChestFeatures& features, const ChestFeatures& aFeatures, Ptr<const ChestState> a,
                              const ChestFeatures& bFeatures, Ptr<const ChestState> b, VantTime timestamp,
                              IGenerationContext& context);
    /// Two diamonds a minute, less a discount that grows with the duration.
    static int32_t GetDiscountedGemCostForTime(VantDuration duration);

    VantTime OpenStartTime() const { return _openStartTime; }
    VantTime EstimatedEndTime() const { return _estimatedEndTime; }
    bool HasOpeningStarted() const { return _estimatedEndTime > VantTime::Epoch; }
    bool IsReadyForOpen(VantTime now) const { return HasOpeningStarted() && _estimatedEndTime <= now; }
    bool IsOpening(VantTime now) const { return HasOpeningStarted() && !IsReadyForOpen(now); }
    bool IsForceCompleted() const { return _estimatedEndTime == ForcedEndTime; }
    void ForceCompleteCountdown() { _estimatedEndTime = ForcedEndTime; }
    void StartChestOpenCountdown(VantTime now, VantDuration duration, F32 multiplier);
    void CalculateEstimatedOpenEndTime(VantDuration duration, F32 multiplier, VantTime now);
    std::pair<Currencies, int64_t> CalculateFastOpenCost(VantTime now, VantDuration openDuration) const;
    void IncreaseRelativeTimeSpendOnOpen(VantDuration duration) { _progress += duration; }
    void AddAbsoluteTimeSpendOnOpen(VantTime now) { AddAbsoluteTime(now); }
    void SkipGameTime(VantDuration duration);

    bool IsReadyForLooting() const { return _hasBeenFilled; }
    void OpenAndFillRewards(const std::vector<Ptr<const ItemDefinition>>& items);
    int32_t GetLootCount() const { return static_cast<int32_t>(_remainingLoot.size()); }
    const std::vector<VantRef<ItemDefinition>>& RemainingLoot() const { return _remainingLoot; }
    /// Takes the first loot out; null when there is none or it is `None`.
    Ptr<const ItemDefinition> GetNextLoot();

private:
    static constexpr VantTime ForcedEndTime = VantTime::FromMillisecondsSinceEpoch(1);

    VantTime EstimateEnd(VantDuration duration, F32 multiplier, VantTime now) const;

    // Both are the epoch until the countdown starts.
    VantTime _openStartTime;
    VantTime _estimatedEndTime;
    std::vector<VantRef<ItemDefinition>> _remainingLoot;
    bool _hasBeenFilled = false;
};

struct ChestFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    VantDuration OpenDuration;
    int32_t HowManyToRoll = 0;
    Nullable<std::string> HintLocId;
    std::string ProducerType;
    std::string RandomMarker;
    std::string InitialSequence;
    std::vector<ItemType> Item;
    std::vector<int32_t> Weight;

    ChestFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(ChestFeaturesSource);

/// What an item answers as a chest.
class ChestView {
public:
    using Price = std::pair<Currencies, int64_t>;

    explicit ChestView(const MergeItem& item) : _item(item) {}

    bool IsChest() const;
    Ptr<const ChestState> GetChestState() const;
    VantDuration GetChestOpenDuration() const;
    bool CanBeOpened() const;
    /// Throws for an item without a chest state.
    VantTime GetChestEstimatedOpeningTime() const;
    bool IsOpening(VantTime currentTime) const;
    bool IsReadyForOpen(VantTime currentTime) const;
    Price GetFastOpenCost(VantTime timestamp) const;
    bool IsLootable() const;
    /// Only tells what `GetOneLoot` will lead to.
    TakeItemFromChestResult TakeItemFromChest() const;

protected:
    const MergeItem& _item;
};

/// Opening a chest and taking its loot out.
class MutableChestView : public ChestView {
public:
    explicit MutableChestView(MergeItem& item) : ChestView(item) {}

    void StartChestOpen(VantTime currentTime);
    void ForceCompleteChestCountdown();
    void FillChestWithLoot(IGenerationContext& generationContext);
    /// Takes the next loot out; null when there is none or it is `None`.
    Ptr<const ItemDefinition> GetOneLoot();

private:
    ChestState& State() const;
};

inline Ptr<const ChestState> ChestView::GetChestState() const {
    return _item.Extra().ChestState;
}

inline bool ChestView::IsOpening(VantTime currentTime) const {
    const Ptr<const ChestState> state = GetChestState();
    return state && state->IsOpening(currentTime);
}

inline ChestView MergeItem::Chest() const {
    return ChestView(*this);
}

inline MutableChestView MergeItem::Chest() {
    return MutableChestView(*this);
}

} // namespace GameLogic
