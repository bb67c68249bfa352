// One item on a board or in the inventory. It runs no timers: its behaviours store times, from which it answers what
// falls due next. Each behaviour's operations are on a view that the item hands out and that ../behaviours defines
// beside the behaviour; a view of a const item only answers. The accessors of the views are defined inline there, so
// that asking an item a cheap question costs no call.
#pragma once

#include <utility>

#include "logic/board/items/item_definition.h"
#include "logic/board/items/item_visibility.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/core/function_ref.h"

namespace GameLogic {

class ActivationState;
class ActivationView;
class BoosterView;
class BubbleView;
class ChestState;
class ChestView;
class ConsumableView;
class DecayState;
class DecayView;
class IGenerationContext;
class IPlacement;
class ISinkState;
class MutableActivationView;
class MutableBubbleView;
class MutableChestView;
class MutableConsumableView;
class MutableDecayView;
class MutableSinkView;
class MutableSpawnView;
class SinkView;
class SpawnState;
class SpawnView;
class StorageState;
struct BoosterState;
struct BubbleState;
struct ChargesState;
struct TimeContainerState;
enum class MergeResult : int32_t;

VANT_ENUM(ItemActionType, None, Decay, ActivationStorageFill, SpawnStorageFillOrSpawn, SpawnStorageHasStuff, BubbleDies);
VANT_ENUM(ActivationResult, Nothing, ItemAdded, ItemAddedAndRemoved, Collected);
VANT_ENUM(SpawnReaction, Nothing, Spawn, FillStorage);
VANT_ENUM(TakeItemFromChestResult, Nothing, ItemAdded, ItemAddedAndChestRemoved);

struct ItemEvent {
    ItemActionType Type = ItemActionType::None;
    VantTime Time;

    bool operator==(const ItemEvent&) const = default;
};

/// The states of an item's behaviours. Those of behaviours that it lacks are null.
struct MergeItemExtra {
    Owned<GameLogic::DecayState> DecayState;
    Owned<GameLogic::ActivationState> ActivationState;
    Owned<GameLogic::SpawnState> SpawnState;
    Owned<StorageState> ActivationStorageState;
    Owned<StorageState> SpawnStorageState;
    Owned<GameLogic::ChestState> ChestState;
    Owned<GameLogic::BoosterState> BoosterState;
    Owned<GameLogic::BubbleState> BubbleState;
    /// Products still owed by a tap that found too few free cells.
    int32_t SpecialActivationAmount = 0;
    Owned<ISinkState> SinkState;
    Owned<GameLogic::TimeContainerState> TimeContainerState;
    Owned<ChargesState> ChargeState;
};
VANT_DECLARE(MergeItemExtra);

class MergeItem {
    VANT_DECLARE_FRIEND(MergeItem);

public:
    using Price = std::pair<Currencies, int64_t>;
    /// Whether a placement finds a free cell around the item.
    using SpawnCheck = FunctionRef<bool(const IPlacement&)>;

    /// Stands for no event at all.
    static constexpr VantTime GuaranteedFuture = VantTime::Epoch + VantDuration::FromDays(365'000);
    static constexpr Currencies SellCurrency = Currencies::Coins;

    MergeItem() = default;
    MergeItem(const ItemDefinition& definition, VantTime timestamp,
              ItemVisibility itemVisibility = ItemVisibility::Visible, bool insideBubble = false);
    /// What `sourceItem` turns into: visible, with fresh states apart from a decay that is retained.
    MergeItem(const ItemDefinition& resultingItem, const MergeItem& sourceItem, VantTime timestamp);
    MergeItem(const ItemDefinition& definition, ItemVisibility itemVisibility, MergeItemExtra states);

    /// The states of the `product` of dragging `source` onto `target`. Only merging filled chests draws.
    static MergeItemExtra CombineStates(const ItemDefinition& product, const MergeItem& source, const MergeItem& target,
                                        VantTime timestamp, IGenerationContext& context);

    // Definition and visibility
    const VantRef<ItemDefinition>& DefinitionRef() const { return _definitionRef; }
    const ItemDefinition& Definition() const { return *_definitionRef; }
    GameLogic::ItemType ItemType() const;
    Ptr<const MergeChainDefinition> MergeChain() const;
    const MergeItemExtra& Extra() const { return _extra; }
    MergeItemExtra& Extra() { return _extra; }
    ItemVisibility GetVisibility() const { return _visibility; }
    bool IsItemVisible() const { return _visibility == ItemVisibility::Visible; }
    bool IsItemLocked() const { return _visibility == ItemVisibility::PartiallyVisible; }
    bool IsItemInBox() const;
    /// Uncovers the item by one step; its timers start when it becomes visible. False if it already was.
    bool UpdateVisibility(VantTime timestamp);
    bool CanBeMoved() const { return Definition().Movable; }
    bool SupportsMerge() const;
    bool CanBeMergedWithItem(const MergeItem& anotherItem) const;
    bool CanBeUpgraded() const;
    bool IsConfirmableMergeResult(MergeResult mergeResult) const;

    // Timers
    /// Of events due at the same time: life end, then activation, then spawning, then the bubble.
    ItemEvent NextEvent(SpawnCheck spawnCheck) const;
    ItemEvent GetNextEvent(SpawnCheck spawnCheck, VantTime timestampUpperBoundInclusive) const;
    F32 GetTimeBoostMultiplier() const;
    bool IsItemUnderBoostEffect() const { return GetTimeBoostMultiplier() < F32::One; }
    bool IsAffectedByBooster() const;
    /// Also when the multiplier stays the same, this rewrites the stored progress.
    void SetTimeMultiplier(F32 multiplier, VantTime timestamp);
    void ResetTimeMultiplier(VantTime timestamp) { SetTimeMultiplier(F32::One, timestamp); }
    /// Brings the progress of all timed states up to `timestamp`.
    void ApplyTimeBoostToTimes(VantTime timestamp);
    void SkipGameTime(VantDuration duration);
    /// Postpones activation and spawning by the time that the item spent in the inventory.
    void AdjustTimesAfterPausing(VantDuration timeDifference);
    void FixActivationRelativeTimesIfNeeded(VantTime timestamp);
    void ResetStates(VantTime timestamp);
    void FlushStorages();
    void PauseAllActions();
    void UnpauseAllActions();

    // Values
    bool CanBeSold(const SharedGameConfig& sharedGameConfig) const;
    int32_t SellValue() const;
    Price GetSellProfit() const;
    Price GetUnlockValue() const;
    bool CanBeSpedUp() const;
    Price GetSpeedUpCost(IGenerationContext& generationContext, VantTime currentTimestamp) const;
    bool ShouldLogMergeAnalytics() const;

    // Producers
    inline ActivationView Activation() const;
    inline MutableActivationView Activation();
    inline SpawnView Spawning() const;
    inline MutableSpawnView Spawning();

    // Chests and decay
    inline ChestView Chest() const;
    inline MutableChestView Chest();
    inline DecayView Decay() const;
    inline MutableDecayView Decay();

    // Boosters and bubbles
    inline BoosterView Booster() const;
    inline BubbleView Bubble() const;
    inline MutableBubbleView Bubble();

    // Time containers, charges and portals
    bool IsItemTimeStorage() const;
    VantDuration RemainingTimeContained() const;
    /// Returns what remains, which may be negative.
    VantDuration ConsumeTime(VantDuration duration);
    bool IsItemSupportingCharges() const;
    int32_t RemainingCharges() const;
    /// Returns what remains, which may be negative.
    int32_t ConsumeCharges(int32_t quantity);
    bool IsFullyConsumed() const { return RemainingTimeContained() == VantDuration::Zero && RemainingCharges() == 0; }
    bool IsPortal() const;

    // Sinks and tools
    inline SinkView Sink() const;
    inline MutableSinkView Sink();
    inline ConsumableView Consumable() const;
    inline MutableConsumableView Consumable();

    // Collectables
    bool IsCollectable() const;
    bool HasItemInfiniteEnergy() const { return InfiniteEnergyDuration().HasValue(); }
    Nullable<VantDuration> InfiniteEnergyDuration() const;

private:
    void CreateFreshStates(VantTime timestamp);
    void StartProducing(VantTime timestamp);
    void StartDecaying(VantTime timestamp);

    VantRef<ItemDefinition> _definitionRef;
    ItemVisibility _visibility = ItemVisibility::Visible;
    MergeItemExtra _extra;
};

} // namespace GameLogic
