/*
 * Keeps the number of charges on an item and merges two such counts into one. The definition says
 * whether charges are supported and how they merge, while the count sits in an optional state on
 * the item. A missing state reads as 0 throughout.
 */
#include "logic/board/behaviours/charges.h"

#include <algorithm>

#include "logic/board/items/merge_item.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(ChargesFeatures, "GameLogic.Player.Items",
    Member(1, SupportsCharges),
    Member(2, DefaultInitialCharges),
    Member(3, MergeBehavior));

VANT_CLASS(ChargesState, "GameLogic.Player.Items",
    Member(1, Charges));

VANT_RECORD(ChargesFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(InitialCharges),
    Field(MergeBehavior));

ChargesState ChargesState::Combine(Ptr<const ChargesState> first, Ptr<const ChargesState> second,
                                   const ChargesFeatures& features) {
    // A missing state takes part in the merge as 0. For 3 charges and no state, Min gives 0, while
    // Max and Sum give 3.
    const int32_t a = first ? first->Charges : 0;
    const int32_t b = second ? second->Charges : 0;
    switch (features.MergeBehavior) {
        case ChargeMergeBehavior::Min: return {std::min(a, b)};
        case ChargeMergeBehavior::Max: return {std::max(a, b)};
        case ChargeMergeBehavior::Sum: return {a + b};
    }
    // Reached only when the configured behaviour matches none of the cases.
    throw ArgumentOutOfRangeException("Charges cannot be merged by " + ToString(features.MergeBehavior),
                                      "MergeBehavior");
}

ChargesFeatures ChargesFeaturesSource::ToConfigData(const IProducerFactory&) const {
    return ChargesFeatures::WithCharges(InitialCharges, MergeBehavior);
}

bool MergeItem::IsItemSupportingCharges() const {
    return Definition().ChargesFeatures->SupportsCharges;
}

int32_t MergeItem::RemainingCharges() const {
    return _extra.ChargeState ? _extra.ChargeState->Charges : 0;
}

int32_t MergeItem::ConsumeCharges(int32_t quantity) {
    // Without a state nothing is consumed or created, and the caller gets 0 back.
    if (_extra.ChargeState) _extra.ChargeState->Charges -= quantity;
    return RemainingCharges();
}

} // namespace GameLogic
