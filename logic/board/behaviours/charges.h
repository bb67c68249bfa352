// Tools that can be used a number of times.
#pragma once

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"

namespace GameLogic {

class IProducerFactory;

VANT_ENUM_OF(ChargeMergeBehavior, int32_t, "GameLogic.Player.Items", Min, Max, Sum);

// The defaults describe an item without charges. WithCharges fills the members by position, so
// their order here must match the order of its arguments.
struct ChargesFeatures {
    bool SupportsCharges = false;
    int32_t DefaultInitialCharges = 0;
    ChargeMergeBehavior MergeBehavior = ChargeMergeBehavior::Min;

    // Sets only the merge behavior and leaves the other members at their defaults. The result
    // therefore differs from a default-built value, which has Min.
    static ChargesFeatures NoCharges() { return {.MergeBehavior = ChargeMergeBehavior::Max}; }
    static ChargesFeatures WithCharges(int32_t count, ChargeMergeBehavior mergeBehavior) {
        return {true, count, mergeBehavior};
    }
};
VANT_DECLARE(ChargesFeatures);

struct ChargesState {
    int32_t Charges = 0;

    /// A missing state counts as empty.
    static ChargesState Combine(Ptr<const ChargesState> first, Ptr<const ChargesState> second,
                                const ChargesFeatures& features);
};
VANT_DECLARE(ChargesState);

// One config row, found by ConfigKey, which ToConfigData turns into the features that items use at
// run time.
struct ChargesFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    int32_t InitialCharges = 0;
    ChargeMergeBehavior MergeBehavior = ChargeMergeBehavior::Min;

    ChargesFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(ChargesFeaturesSource);

} // namespace GameLogic
