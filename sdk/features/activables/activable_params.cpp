/*
 * Decides whether a player qualifies for an activable at a given time, and lists the numbered
 * members of the parameter structs. The checks run from the enabled flag through the schedule to
 * the player's segments and additional conditions, and the first failure settles the answer.
 * Callers that look ahead, as the preview check does, pass a later time to
 * `ConditionsAreFulfilledAt`.
 */
#include "sdk/features/activables/activable_params.h"

#include <algorithm>

#include "sdk/features/schedules/vant_schedule.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/model/segments/player_condition.h"
#include "sdk/model/segments/player_segment_info.h"
#include "sdk/serialization/table.h"

namespace Vantor {

bool IsInAnySegment(const IPlayerModelBase& player, const PlayerSegmentList& segments) {
    const auto matches = [&](const auto& segment) { return segment->MatchesPlayer(player); };
    // One matching segment is enough. The emptiness test has to come first, because `*segments`
    // may not be read when the list is null.
    return segments.OrEmpty().empty() || std::ranges::any_of(*segments, matches);
}

bool MeetsAllConditions(const IPlayerModelBase& player, const PlayerConditionList& conditions) {
    const auto matches = [&](const auto& condition) { return condition->MatchesPlayer(player); };
    // Unlike segments, conditions must hold together: a player who meets B but not A passes
    // segments [A, B] and fails conditions [A, B]. An empty list passes.
    return std::ranges::all_of(conditions.OrEmpty(), matches);
}

VANT_CLASS(VantActivableParams, "Vantor.Core.Activables",
    Member(1, IsEnabled),
    Member(2, Segments),
    Member(3, AdditionalConditions),
    Member(4, Lifetime),
    Member(5, IsTransient),
    Member(6, Schedule),
    Member(7, MaxActivations),
    Member(8, MaxTotalConsumes),
    Member(9, MaxConsumesPerActivation),
    Member(10, Cooldown),
    Member(11, AllowActivationAdjustment));

bool VantActivableParams::ConditionsAreFulfilled(const IPlayerModelBase& player) const {
    return ConditionsAreFulfilledAt(player, player.CurrentTime());
}

bool VantActivableParams::ConditionsAreFulfilledAt(const IPlayerModelBase& player, VantTime time) const {
    if (!IsEnabled) return false;
    // Without a schedule any time will do. The UTC offset is the player's present one, even when
    // `time` lies ahead.
    if (Schedule && !Schedule->IsEnabledAt({time, player.TimeZoneInfo.CurrentUtcOffset})) return false;
    return PlayerConditionsAreFulfilled(player);
}

bool VantActivableParams::PlayerConditionsAreFulfilled(const IPlayerModelBase& player) const {
    return SegmentationIsFulfilled(player) && AdditionalConditionsAreFulfilled(player);
}

VANT_CLASS(ExtendableEventParams, "Vantor.Core.Activables",
    Member(1, MaxExtensionsPerActivation),
    Member(2, ExtensionDuration),
    Member(3, ExtensionReviewDuration));

} // namespace Vantor
