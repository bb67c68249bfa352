/*
 * Implements what boosters do: which cells they reach, which items they affect and how long they
 * last. Each area style maps to one constant object that walks a table of offsets, and AreaOf
 * picks that object. BoosterView combines this with the item's definition, and also looks through
 * a collectable item to the booster it would become.
 */
#include "logic/board/behaviours/booster.h"

#include <span>

#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/coordinate.h"
#include "logic/board/items/merge_item.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(BoosterFeatures, "GameLogic.Player.Items",
    Member(1, DoesBoost),
    Member(2, BoostAreaStyle),
    Member(3, AffectedItemsSet),
    Member(4, BoostFactor));

VANT_CLASS(BoosterState, "GameLogic.Player.Items",
    Member(1, BoostMultiplier),
    Member(2, LastCalculationTime));

VANT_RECORD(BoosterFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(Area),
    Field(AffectsOnly),
    Field(BoostFactor));

namespace {

// Holds a span and not a copy, so the table of offsets has to live as long as the area does.
class OffsetBoostArea final : public IBoostArea {
public:
    explicit OffsetBoostArea(std::span<const Offset> offsets) : _offsets(offsets) {}

    std::vector<Coordinate> GetAllBoostedCoordinates(Coordinate boosterCoordinate,
                                                     TargetChecker validBoostTargetChecker) const override {
        std::vector<Coordinate> cells;
        // The table size is an upper bound, as rejected cells are left out.
        cells.reserve(_offsets.size());
        for (const Offset offset : _offsets) {
            const Coordinate cell = boosterCoordinate + offset;
            // Nothing here knows the size of the board. A booster at the edge also yields cells
            // beyond it, and the checker has to turn those down. Filtering keeps the table's order
            // for the cells that remain.
            if (validBoostTargetChecker(cell)) cells.push_back(cell);
        }
        return cells;
    }

private:
    std::span<const Offset> _offsets;
};

// With no offsets the loop never runs, so the checker is not called and the result is empty.
// Callers need no special case for NoBoost.
const OffsetBoostArea NoBoostArea({});
const OffsetBoostArea ClockwiseNearHorizontalAndVerticalBoostArea(Offset::OffsetsNearHorizontalAndVertical);
const OffsetBoostArea Clockwise3x3BoostArea(Offset::Offsets3x3AroundClockwise);
const OffsetBoostArea Clockwise3x3BiggerBoostArea(Offset::Offsets3x3BiggerAroundClockwise);

} // namespace

// The returned area is a constant shared by all callers, so nobody has to free it.
const IBoostArea& BoostFormulas::AreaOf(BoostAreaStyle style) {
    switch (style) {
        case BoostAreaStyle::NoBoost: return NoBoostArea;
        case BoostAreaStyle::NearHorizontalAndVertical: return ClockwiseNearHorizontalAndVerticalBoostArea;
        case BoostAreaStyle::Near3x3: return Clockwise3x3BoostArea;
        case BoostAreaStyle::Near3x3Bigger: return Clockwise3x3BiggerBoostArea;
    }
    // Reached only by a value outside the enumeration. A new style needs its own case above, or it
    // ends up here.
    throw ArgumentOutOfRangeException("No boost area has the style " + ToString(style), "style");
}

BoosterFeatures BoosterFeatures::NoBoost() {
    // A multiplier of one leaves time unchanged, so the factor can be applied even without asking
    // whether the item boosts. The other fields keep their defaults.
    return {.BoostFactor = F32::One};
}

BoosterFeatures BoosterFeatures::Boosting(GameLogic::BoostAreaStyle area, float factor,
                                          std::vector<ItemType> affected) {
    return {true, area, std::move(affected), F32::FromFloat(factor)};
}

BoosterFeatures BoosterFeaturesSource::ToConfigData(const IProducerFactory&) const {
    // Having a row is what makes an item a booster: DoesBoost is set even if Area was left at
    // NoBoost.
    return {true, Area, AffectsOnly, BoostFactor};
}

F32 BoosterView::GetBoosterFactor() const {
    return _item.Definition().BoosterFeatures->BoostFactor;
}

const IBoostArea& BoosterView::GetBoostArea() const {
    return BoostFormulas::AreaOf(_item.Definition().BoosterFeatures->BoostAreaStyle);
}

bool BoosterView::BoosterBoostsItem(GameLogic::ItemType itemType) const {
    const auto& affected = _item.Definition().BoosterFeatures->AffectedItemsSet;
    // The empty list must be tested first, because a search in it would find nothing and the
    // booster would affect no item.
    return affected.empty() || Contains(affected, itemType);
}

Ptr<const ItemDefinition> BoosterView::TryGetTransformsIntoBooster() const {
    const auto* transform = _item.Definition().CollectableFeatures->CollectAction.As<TransformCollectAction>();
    // Two things can rule the item out: collecting it does something other than transform it, or
    // it transforms into an item that is no booster. The null test protects the access after it.
    if (!transform || !transform->TransformsInto->BoosterFeatures->DoesBoost) return nullptr;
    return &*transform->TransformsInto;
}

Nullable<VantDuration> BoosterView::GetRemainingDuration() const {
    // The item's own countdown takes precedence. Only without one is the full lifetime of the
    // future booster shown, so a dormant item whose booster lasts 30 minutes shows 30 minutes
    // until it is collected.
    if (const Nullable<VantDuration> remaining = _item.Decay().RemainingDuration()) return remaining;
    if (const Ptr<const ItemDefinition> booster = TryGetTransformsIntoBooster())
        return booster->DecayFeatures->Lifetime;
    return nullptr;
}

} // namespace GameLogic
