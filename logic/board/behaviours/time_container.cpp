/*
 * Merges, reads and spends the time that an item holds. The settings from a sheet row say whether
 * an item stores time and how two amounts merge, while the amount itself lives in the item's
 * TimeContainerState. That state may be absent, which reads as zero in each of these methods.
 */
#include "logic/board/behaviours/time_container.h"

#include "logic/board/items/merge_item.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(TimeContainerFeatures, "GameLogic.Player.Items",
    Member(1, StoresTime),
    Member(2, DefaultInitialTime),
    Member(3, MergeBehavior));

VANT_CLASS(TimeContainerState, "GameLogic.Player.Items",
    Member(1, Remaining));

VANT_RECORD(TimeContainerFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(InitialTime),
    Field(MergeBehavior));

// With 30 s and 45 s, Min gives 30 s, Max 45 s and Sum 75 s. A missing state takes part as zero,
// so under Min it empties the result.
TimeContainerState TimeContainerState::Combine(Ptr<const TimeContainerState> first,
                                               Ptr<const TimeContainerState> second,
                                               const TimeContainerFeatures& features) {
    const VantDuration a = first ? first->Remaining : VantDuration::Zero;
    const VantDuration b = second ? second->Remaining : VantDuration::Zero;
    switch (features.MergeBehavior) {
        case TimeContainerMergeBehavior::Min: return {VantDuration::Min(a, b)};
        case TimeContainerMergeBehavior::Max: return {VantDuration::Max(a, b)};
        case TimeContainerMergeBehavior::Sum: return {a + b};
    }
    // Reached only by a value outside the three enumerators.
    throw ArgumentOutOfRangeException("Stored time cannot be merged by " + ToString(features.MergeBehavior));
}

// Having a row is what makes an item a container, even with an initial time of zero.
TimeContainerFeatures TimeContainerFeaturesSource::ToConfigData(const IProducerFactory&) const {
    return TimeContainerFeatures::Container(InitialTime, MergeBehavior);
}

// Asks the definition, not the state, so a used-up container is still one.
bool MergeItem::IsItemTimeStorage() const {
    return Definition().TimeContainer->StoresTime;
}

VantDuration MergeItem::RemainingTimeContained() const {
    return _extra.TimeContainerState ? _extra.TimeContainerState->Remaining : VantDuration::Zero;
}

// Returns what is left: 60 s less 20 s gives 40 s. Without a state nothing is deducted and the
// result is zero.
VantDuration MergeItem::ConsumeTime(VantDuration duration) {
    if (_extra.TimeContainerState) _extra.TimeContainerState->Remaining -= duration;
    return RemainingTimeContained();
}

} // namespace GameLogic
