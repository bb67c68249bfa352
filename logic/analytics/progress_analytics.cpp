/*
 * Registers the progress events and builds their descriptions. Constructing one with a player
 * first lets AnalyticsServersideEventBase copy identity, session, balances and level from the
 * model; the event's own values are stored after that. Each event is kept out of the event log by
 * setting IncludeInEventLog to false. Own members, where there are any, are numbered from 1 while
 * the base uses 100 to 106, so the two ranges do not meet within one event.
 */
#include "logic/analytics/progress_analytics.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// No member is registered here because the level is already member 106 of the base.
VANT_CLASS(AnalyticsEventLevelUp, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(104),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Level up", .IncludeInEventLog = false}));

std::string AnalyticsEventLevelUp::EventDescription() const {
    // PlayerLevel is the level at construction. To announce level 12, the event has to be built
    // after the model reached 12, not before.
    return Format("Level Up to {0}", PlayerLevel);
}

VANT_CLASS(AnalyticsEventTutorialStepCompleted, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(110),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Tutorial step completed", .IncludeInEventLog = false}),
    Member(1, Id));

AnalyticsEventTutorialStepCompleted::AnalyticsEventTutorialStepCompleted(const PlayerModel& player,
                                                                         Nullable<std::string> id)
    : ServersideEvent(player), Id(std::move(id)) {}

std::string AnalyticsEventTutorialStepCompleted::EventDescription() const {
    return Format("Tutorial step {0} completed", Id);
}

// State is computed through its method and not stored under a member number, so it has no
// constructor argument.
VANT_CLASS(AnalyticsEventDailyTaskCompleted, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(112),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Daily task completed", .IncludeInEventLog = false}),
    Member(1, TaskIndex),
    Member(2, RequiredItem),
    Member(3, RequiredItemCount),
    Member(4, RewardItem),
    Member(5, RewardItemCount),
    Member(6, LocalDateTime),
    Computed(State));

// The required item and its count come before the reward item and its count; swapping the pairs
// would still compile. Everything besides the base values comes from the caller, including the
// local time text.
AnalyticsEventDailyTaskCompleted::AnalyticsEventDailyTaskCompleted(
    const PlayerModel& player, int32_t taskIndex, Nullable<std::string> requiredItem, int32_t requiredItemCount,
    Nullable<std::string> rewardItem, int32_t rewardItemCount, Nullable<std::string> localDateTime)
    : ServersideEvent(player),
      TaskIndex(taskIndex),
      RequiredItem(std::move(requiredItem)),
      RequiredItemCount(requiredItemCount),
      RewardItem(std::move(rewardItem)),
      RewardItemCount(rewardItemCount),
      LocalDateTime(std::move(localDateTime)) {}

std::string AnalyticsEventDailyTaskCompleted::EventDescription() const {
    // The counts are left out: three required pieces and two rewarded ones read the same as one of
    // each.
    return Format("Daily task completed (required item {0}) rewarding {1}", RequiredItem, RewardItem);
}

VANT_CLASS(AnalyticsDecorationSlotChanged, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(127),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Slot for decoration has been changed",
                                      .IncludeInEventLog = false}),
    Member(1, SlotIndex),
    Member(2, PreviousDecorationId),
    Member(3, NewDecorationId));

std::string AnalyticsDecorationSlotChanged::EventDescription() const {
    // The index is printed as stored, so slot 0 shows as [index=0].
    return Format("Slot [index={0}] for decoration was updated [old={1}][new={2}]", SlotIndex, PreviousDecorationId,
                  NewDecorationId);
}

VANT_CLASS(AnalyticsEventVideoPlaybackFinished, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(147),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Video playback finished", .IncludeInEventLog = false}),
    Member(1, Key));

AnalyticsEventVideoPlaybackFinished::AnalyticsEventVideoPlaybackFinished(const PlayerModel& player,
                                                                         Nullable<std::string> key)
    : ServersideEvent(player), Key(std::move(key)) {}

std::string AnalyticsEventVideoPlaybackFinished::EventDescription() const {
    return Format("Video {0} playback finished", Key);
}

} // namespace GameLogic
