// A merge mechanic says which items merge and what comes out. Where and when they merge is for the board to decide.
#pragma once

#include <tuple>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/board/items/item_visibility.h"
#include "logic/board/producers/item_producer.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {

/// The type codes of the mechanics.
namespace MergeMechanicTypes {

inline constexpr int32_t NoMerge = 1;
inline constexpr int32_t SameItems = 2;
inline constexpr int32_t Collection = 3;

} // namespace MergeMechanicTypes

class IMergeMechanic {
public:
    virtual ~IMergeMechanic() = default;

    virtual bool CanMerge(const MergeItem& source, const MergeItem& target) const = 0;
    /// The item that replaces the two, which stay as they are. Null when there is no product for them.
    virtual Shared<MergeItem> Merge(const MergeItem& source, const MergeItem& target, VantTime timestamp,
                                    IGenerationContext& context) const = 0;
    virtual bool Equals(const IMergeMechanic& other) const = 0;
};
VANT_DECLARE(IMergeMechanic);

class NoMergeMechanic final : public IMergeMechanic {
public:
    bool CanMerge(const MergeItem&, const MergeItem&) const override { return false; }
    bool Equals(const IMergeMechanic& other) const override { return dynamic_cast<const NoMergeMechanic*>(&other); }
    /// Always throws.
    Shared<MergeItem> Merge(const MergeItem& source, const MergeItem& target, VantTime timestamp,
                            IGenerationContext& context) const override;
};
VANT_DECLARE(NoMergeMechanic);

/// Builds the product from the combined states of both items.
class BaseMergeMechanic : public IMergeMechanic {
public:
    Shared<MergeItem> Merge(const MergeItem& source, const MergeItem& target, VantTime timestamp,
                            IGenerationContext& context) const final;
    virtual Ptr<const ItemDefinition> GetMergeProduct(const MergeItem& source, const MergeItem& target,
                                                      IGenerationContext& context) const = 0;

    ItemVisibility ResultVisibility{};
    bool FlushStorage = false;
    bool ResetTimers = false;

protected:
    BaseMergeMechanic() = default;
    BaseMergeMechanic(bool flushStorage, bool resetTimers, ItemVisibility resultVisibility)
        : ResultVisibility(resultVisibility), FlushStorage(flushStorage), ResetTimers(resetTimers) {}

    bool HasSameSettings(const BaseMergeMechanic& other) const;
};
VANT_DECLARE(BaseMergeMechanic);

class SameItemsMergeMechanic final : public BaseMergeMechanic {
public:
    SameItemsMergeMechanic() = default;
    /// Resets the timers and keeps the storages.
    SameItemsMergeMechanic(Shared<const IItemProducer> resultProducer, ItemVisibility resultVisibility);
    SameItemsMergeMechanic(Shared<const IItemProducer> resultProducer, bool flushStorage, bool resetTimers,
                           ItemVisibility resultVisibility);

    bool CanMerge(const MergeItem& source, const MergeItem& target) const override;
    Ptr<const ItemDefinition> GetMergeProduct(const MergeItem& source, const MergeItem& target,
                                              IGenerationContext& context) const override;
    bool Equals(const IMergeMechanic& other) const override;

    Shared<const IItemProducer> ResultProducer;
};
VANT_DECLARE(SameItemsMergeMechanic);

struct ItemPair {
    ItemType First = ItemType::None;
    ItemType Second = ItemType::None;

    bool operator==(const ItemPair&) const = default;
    size_t GetHashCode() const { return CombineHashes(First, Second); }
    std::string ToString() const;
};
VANT_DECLARE(ItemPair);

/// The pairs of items that merge. A pair matches in either direction; where both are listed, the one asked for wins.
struct MergeCollection {
    using Entry = std::tuple<ItemType, ItemType, Shared<const IItemProducer>>;

    MergeCollection() = default;
    explicit MergeCollection(const std::vector<Entry>& entries);

    bool ContainsPair(ItemPair pair) const;
    Ptr<const IItemProducer> GetPairResult(ItemPair pair) const;

    OrderedDictionary<ItemPair, Shared<const IItemProducer>> Collection;
};
VANT_DECLARE(MergeCollection);

class MergeCollectionMergeMechanics final : public BaseMergeMechanic {
public:
    MergeCollectionMergeMechanics() = default;
    /// Resets the timers and keeps the storages.
    MergeCollectionMergeMechanics(Shared<const GameLogic::MergeCollection> collection, ItemVisibility resultVisibility);
    MergeCollectionMergeMechanics(Shared<const GameLogic::MergeCollection> collection, bool flushStorage,
                                  bool resetTimers, ItemVisibility resultVisibility);

    bool CanMerge(const MergeItem& source, const MergeItem& target) const override;
    Ptr<const ItemDefinition> GetMergeProduct(const MergeItem& source, const MergeItem& target,
                                              IGenerationContext& context) const override;
    bool Equals(const IMergeMechanic& other) const override;

    Shared<const GameLogic::MergeCollection> MergeCollection;
};
VANT_DECLARE(MergeCollectionMergeMechanics);

} // namespace GameLogic
