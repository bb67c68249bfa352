// The settings of an activable: for whom, when, for how long and how often it can be active. Make them with designated
// initializers: `VantActivableParams{.Schedule = schedule, .MaxActivations = 1}`.
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/references/vant_ref.h"
#include "sdk/features/activables/activable_specs.h"

namespace Vantor {

class IPlayerModelBase;
class PlayerCondition;
struct PlayerSegmentInfoBase;

using PlayerSegmentList = Nullable<std::vector<VantRef<PlayerSegmentInfoBase>>>;
using PlayerConditionList = Nullable<std::vector<Shared<const PlayerCondition>>>;

/// A list that is null or empty admits everybody.
bool IsInAnySegment(const IPlayerModelBase& player, const PlayerSegmentList& segments);
bool MeetsAllConditions(const IPlayerModelBase& player, const PlayerConditionList& conditions);

/// A null limit is never reached.
constexpr bool IsLimitReached(const Nullable<int32_t>& limit, int32_t count) {
    return limit && count >= *limit;
}

struct VantActivableParams {
    bool IsEnabled = true;
    PlayerSegmentList Segments = nullptr;
    PlayerConditionList AdditionalConditions = nullptr;
    Shared<const VantActivableLifetimeSpec> Lifetime = VantActivableLifetimeSpec::Forever::Instance();
    /// An ongoing activation counts as active only while the conditions hold.
    bool IsTransient = false;
    Shared<const VantScheduleBase> Schedule = nullptr;
    Nullable<int32_t> MaxActivations = nullptr;
    Nullable<int32_t> MaxTotalConsumes = nullptr;
    Nullable<int32_t> MaxConsumesPerActivation = nullptr;
    Shared<const VantActivableCooldownSpec> Cooldown = VantActivableCooldownSpec::Fixed::Zero();
    /// Whether an activation that has already started follows changes of these params.
    bool AllowActivationAdjustment = true;

    bool ConditionsAreFulfilled(const IPlayerModelBase& player) const;
    /// Only the schedule is asked about `time`; the player is judged as they are now.
    bool ConditionsAreFulfilledAt(const IPlayerModelBase& player, VantTime time) const;
    /// Without regard to `IsEnabled` and the schedule.
    bool PlayerConditionsAreFulfilled(const IPlayerModelBase& player) const;
    bool SegmentationIsFulfilled(const IPlayerModelBase& player) const { return IsInAnySegment(player, Segments); }
    bool AdditionalConditionsAreFulfilled(const IPlayerModelBase& player) const {
        return MeetsAllConditions(player, AdditionalConditions);
    }
};
VANT_DECLARE(VantActivableParams);

/// How an event can be prolonged once it has run out.
struct ExtendableEventParams {
    int32_t MaxExtensionsPerActivation = 0;
    /// Counted from the moment at which the extension is applied.
    VantDuration ExtensionDuration = VantDuration::Zero;
    VantDuration ExtensionReviewDuration = VantDuration::Zero;
};
VANT_DECLARE(ExtendableEventParams);

} // namespace Vantor
