// Tools that hold an amount of time, which their uses spend.
#pragma once

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"

namespace GameLogic {

class IProducerFactory;

VANT_ENUM_OF(TimeContainerMergeBehavior, int32_t, "GameLogic.Player.Items", Min, Max, Sum);

// The constant settings; the defaults describe an item that stores no time, and then the other two
// fields have no meaning.
struct TimeContainerFeatures {
    bool StoresTime = false;
    VantDuration DefaultInitialTime;
    TimeContainerMergeBehavior MergeBehavior = TimeContainerMergeBehavior::Min;

    static TimeContainerFeatures NoContainer() { return {}; }
    static TimeContainerFeatures Container(VantDuration duration, TimeContainerMergeBehavior mergeBehavior) {
        // Fills the fields by position, so reordering them means changing this line.
        return {true, duration, mergeBehavior};
    }
};
VANT_DECLARE(TimeContainerFeatures);

// The changing amount of one item, kept apart from the settings that its definition shares.
struct TimeContainerState {
    VantDuration Remaining;

    /// A missing state counts as empty.
    static TimeContainerState Combine(Ptr<const TimeContainerState> first, Ptr<const TimeContainerState> second,
                                      const TimeContainerFeatures& features);
};
VANT_DECLARE(TimeContainerState);

struct TimeContainerFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    VantDuration InitialTime;
    // A row that names no behaviour keeps the smaller of the two amounts in a merge.
    TimeContainerMergeBehavior MergeBehavior = TimeContainerMergeBehavior::Min;

    TimeContainerFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(TimeContainerFeaturesSource);

} // namespace GameLogic
