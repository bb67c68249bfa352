// Tools, which the player drags onto another item to act on it. The board removes a tool once it is used up.
#pragma once

#include <string_view>

#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/item_type.h"
#include "logic/board/items/merge_item.h"

namespace GameLogic {

class IConsumptionContext;
class IProducerFactory;
class MergeItem;

struct IConsumptionLogic {
    virtual ~IConsumptionLogic() = default;

    virtual const IConsumptionCheckResult& CanBeUsedTo(const MergeItem& mergeItem,
                                                       IConsumptionContext& context) const = 0;
    /// For a target, lying at `coord`, that has passed the check.
    virtual std::vector<MergeBoardAct> Apply(MergeItem& sourceItem, MergeItem& targetItem, Coordinate coord,
                                             VantTime timestamp, IConsumptionContext& context) const = 0;
};
VANT_DECLARE(IConsumptionLogic);

/// Raises an item by one level.
class LevelUpConsumptionLogic : public IConsumptionLogic {
    VANT_DECLARE_FRIEND(LevelUpConsumptionLogic);

public:
    /// With no tags it works on any item.
    explicit LevelUpConsumptionLogic(std::vector<std::string> applicableTags = {});

    const std::vector<std::string>& ApplicableTags() const { return _tagsMismatch.ExpectedTags; }
    const IConsumptionCheckResult& CanBeUsedTo(const MergeItem&, IConsumptionContext&) const override;
    std::vector<MergeBoardAct> Apply(MergeItem&, MergeItem&, Coordinate, VantTime, IConsumptionContext&) const override;

private:
    void SetApplicableTags(std::vector<std::string> tags) { _tagsMismatch = TagsMismatchResult(std::move(tags)); }

    TagsMismatchResult _tagsMismatch;
};

/// Splits an item into two of the level below.
struct ScissorsConsumptionLogic : IConsumptionLogic {
    const IConsumptionCheckResult& CanBeUsedTo(const MergeItem&, IConsumptionContext&) const override;
    std::vector<MergeBoardAct> Apply(MergeItem&, MergeItem&, Coordinate, VantTime, IConsumptionContext&) const override;
};
VANT_DECLARE(ScissorsConsumptionLogic);

/// Spends its stored time to bring a producer's next step closer.
struct RechargerConsumptionLogic : IConsumptionLogic {
    const IConsumptionCheckResult& CanBeUsedTo(const MergeItem&, IConsumptionContext&) const override;
    std::vector<MergeBoardAct> Apply(MergeItem&, MergeItem&, Coordinate, VantTime, IConsumptionContext&) const override;
};
VANT_DECLARE(RechargerConsumptionLogic);

/// Frees a locked item and opens the boxes next to it.
struct DustRemoverConsumptionLogic : IConsumptionLogic {
    const IConsumptionCheckResult& CanBeUsedTo(const MergeItem&, IConsumptionContext&) const override;
    std::vector<MergeBoardAct> Apply(MergeItem&, MergeItem&, Coordinate, VantTime, IConsumptionContext&) const override;
};
VANT_DECLARE(DustRemoverConsumptionLogic);

/// Frees a locked item and nothing else.
struct WebRemovalConsumptionLogic : IConsumptionLogic {
    const IConsumptionCheckResult& CanBeUsedTo(const MergeItem&, IConsumptionContext&) const override;
    std::vector<MergeBoardAct> Apply(MergeItem&, MergeItem&, Coordinate, VantTime, IConsumptionContext&) const override;
};
VANT_DECLARE(WebRemovalConsumptionLogic);

struct ConsumableFeatures {
    bool IsConsumable = false;
    Shared<const IConsumptionLogic> Logic;
    bool AllowNearMatching = false;
    bool DragSafeAreaEnabled = false;

    static ConsumableFeatures NoConsumable() { return {.AllowNearMatching = true}; }
};
VANT_DECLARE(ConsumableFeatures);

struct ConsumableFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    std::string LogicType;
    std::vector<std::string> LogicArgs;
    bool AllowNearMatching = false;
    bool DragSafeAreaEnabled = false;

    ConsumableFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(ConsumableFeaturesSource);

namespace ItemsConfigExtensions {

Shared<const IConsumptionLogic> ConstructLogic(std::string_view type, const std::vector<std::string>& arguments);

} // namespace ItemsConfigExtensions

/// What an item answers as a tool.
class ConsumableView {
public:
    explicit ConsumableView(const MergeItem& item) : _item(item) {}

    bool IsConsumable() const;
    const IConsumptionCheckResult& DoesConsumeWorkWithItem(const MergeItem& itemToCheck,
                                                           IConsumptionContext& context) const;
    /// True for an item without a definition.
    bool AllowNearMatching() const;
    bool IsDragSafeAreaEnabled() const;

protected:
    const MergeItem& _item;
};

/// Using a tool.
class MutableConsumableView : public ConsumableView {
public:
    explicit MutableConsumableView(MergeItem& item) : ConsumableView(item) {}

    /// The caller keeps `itemToModify` alive: a tool may take it off the board.
    void DoConsumeAction(MergeItem& itemToModify, Coordinate itemPosition, VantTime timestamp,
                         IConsumptionContext& consumptionContext, std::vector<MergeBoardAct>& mergeBoardActs);
};

inline ConsumableView MergeItem::Consumable() const {
    return ConsumableView(*this);
}

inline MutableConsumableView MergeItem::Consumable() {
    return MutableConsumableView(*this);
}

} // namespace GameLogic
