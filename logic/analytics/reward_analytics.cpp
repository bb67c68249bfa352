/*
 * Registers one abstract reward event and its three concrete forms, and describes each form in
 * text. The shared base brings the reward source as member 200 and the reward type as a computed
 * value, so that every form reports both. The numbers keep three levels apart within one event:
 * 100 to 106 for the server side base, 200 for the reward base, and 1 upwards for the form itself.
 */
#include "logic/analytics/reward_analytics.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The abstract base has no type code; only the concrete forms have one, 129 to 131.
VANT_ABSTRACT(AnalyticsPlayerRewardGained, "Analytics",
    Base(AnalyticsServersideEventBase),
    Member(200, RewardSource),
    Computed(RewardType));

VANT_CLASS(AnalyticsPlayerDecorationRewardGained, "Analytics",
    Base(AnalyticsPlayerRewardGained), TypeCode(129),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Player received a decoration reward"}),
    Member(1, DecorationId),
    Member(2, Amount));

std::string AnalyticsPlayerDecorationRewardGained::EventDescription() const {
    return Format("Player received decoration as a reward [decoration={0}][quantity={1}]", DecorationId, Amount);
}

VANT_CLASS(AnalyticsPlayerEventPointsRewardGained, "Analytics",
    Base(AnalyticsPlayerRewardGained), TypeCode(130),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Player received event points as a reward"}),
    Member(1, EventId),
    Member(2, Amount),
    Member(3, TotalAfterAdd));

std::string AnalyticsPlayerEventPointsRewardGained::EventDescription() const {
    return Format("Player received event [id={0}] points [quantity={1}] total is now {2}", EventId, Amount,
                  TotalAfterAdd);
}

// Sets IncludeInEventLog to false, unlike the decoration and event points rewards, which leave
// that setting at its default.
VANT_CLASS(AnalyticsPlayerItemRewardGained, "Analytics",
    Base(AnalyticsPlayerRewardGained), TypeCode(131),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Player received item reward", .IncludeInEventLog = false}),
    Member(1, ItemName),
    Member(2, Amount));

std::string AnalyticsPlayerItemRewardGained::EventDescription() const {
    return Format("Player received [item={0}] in [quantity={1}]", ItemName, Amount);
}

} // namespace GameLogic
