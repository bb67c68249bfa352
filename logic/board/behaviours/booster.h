// Boosters put a time multiplier on the items around them; one below 1 speeds their timers up.
#pragma once

#include "logic/board/behaviours/bubble.h"
#include "logic/board/item_type.h"
#include "logic/board/items/merge_item.h"
#include "logic/vocabulary.h"
#include "sdk/core/function_ref.h"

namespace GameLogic {

class IProducerFactory;
class MergeItem;

VANT_ENUM_OF(BoostAreaStyle, int32_t, "GameLogic.Player.Items", NoBoost, NearHorizontalAndVertical, Near3x3, Near3x3Bigger);

class IBoostArea {
public:
    using TargetChecker = FunctionRef<bool(Coordinate)>;

    virtual ~IBoostArea() = default;

    /// Clockwise from the top, the nearer cells first.
    virtual std::vector<Coordinate> GetAllBoostedCoordinates(Coordinate boosterCoordinate,
                                                             TargetChecker validBoostTargetChecker) const = 0;
};

namespace BoostFormulas {

/// The area of `NoBoost` has no cells.
const IBoostArea& AreaOf(BoostAreaStyle style);

} // namespace BoostFormulas

struct BoosterFeatures {
    bool DoesBoost = false;
    GameLogic::BoostAreaStyle BoostAreaStyle = GameLogic::BoostAreaStyle::NoBoost;
    /// Empty for a booster of all items.
    std::vector<ItemType> AffectedItemsSet;
    F32 BoostFactor;

    static BoosterFeatures NoBoost();
    static BoosterFeatures Boosting(GameLogic::BoostAreaStyle area, float factor, std::vector<ItemType> affected = {});
};
VANT_DECLARE(BoosterFeatures);

/// Lies on a boosted item, not on the booster.
struct BoosterState {
    F32 BoostMultiplier;
    /// Up to when elapsed time has been turned into progress.
    VantTime LastCalculationTime;
};
VANT_DECLARE(BoosterState);

struct BoosterFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    BoostAreaStyle Area = BoostAreaStyle::NoBoost;
    std::vector<ItemType> AffectsOnly;
    F32 BoostFactor;

    BoosterFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(BoosterFeaturesSource);

/// What an item answers as a booster, or as what becomes one.
class BoosterView {
public:
    explicit BoosterView(const MergeItem& item) : _item(item) {}

    bool IsBooster() const;
    F32 GetBoosterFactor() const;
    const IBoostArea& GetBoostArea() const;
    bool BoosterBoostsItem(GameLogic::ItemType itemType) const;
    /// The booster that collecting this item gives, or null.
    Ptr<const ItemDefinition> TryGetTransformsIntoBooster() const;
    /// The time left to show for a booster, active or dormant.
    Nullable<VantDuration> GetRemainingDuration() const;

private:
    const MergeItem& _item;
};

inline bool BoosterView::IsBooster() const {
    return !_item.Bubble().IsInsideBubble() && _item.Definition().BoosterFeatures->DoesBoost;
}

inline BoosterView MergeItem::Booster() const {
    return BoosterView(*this);
}

} // namespace GameLogic
