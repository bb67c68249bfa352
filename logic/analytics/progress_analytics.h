// The analytics events of a player's progress outside the board.
#pragma once

#include "logic/analytics/serverside_event.h"

namespace GameLogic {

// Adds no data of its own. The inherited constructors are enough, since the base already takes the
// level from the player.
struct AnalyticsEventLevelUp final : ServersideEvent<AnalyticsEventType::PlayerLeveledUp> {
    using ServersideEvent::ServersideEvent;
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventLevelUp);

struct AnalyticsEventTutorialStepCompleted final : ServersideEvent<AnalyticsEventType::TutorialStepCompleted> {
    // Names the step; it may be null and is stored as the caller gave it.
    Nullable<std::string> Id;

    AnalyticsEventTutorialStepCompleted() = default;
    AnalyticsEventTutorialStepCompleted(const PlayerModel& player, Nullable<std::string> id);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventTutorialStepCompleted);

struct AnalyticsEventDailyTaskCompleted final : ServersideEvent<AnalyticsEventType::DailyTaskCompleted> {
    // Position of the task as given by the caller; no range is enforced here.
    int32_t TaskIndex = 0;
    Nullable<std::string> RequiredItem;
    int32_t RequiredItemCount = 0;
    Nullable<std::string> RewardItem;
    int32_t RewardItemCount = 0;
    // Local time as ready-made text, so this event does no time zone work itself.
    Nullable<std::string> LocalDateTime;

    AnalyticsEventDailyTaskCompleted() = default;
    AnalyticsEventDailyTaskCompleted(const PlayerModel& player, int32_t taskIndex, Nullable<std::string> requiredItem,
                                     int32_t requiredItemCount, Nullable<std::string> rewardItem,
                                     int32_t rewardItemCount, Nullable<std::string> localDateTime);
    // The same text for each instance: this event type stands for completion alone, and the
    // serialization table lists the value as computed.
    std::string State() const { return "completed"; }
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventDailyTaskCompleted);

// Has no constructor for its own members: build it from the player, then set the slot and both
// ids. Until then the index is 0 and the ids are null.
struct AnalyticsDecorationSlotChanged final : ServersideEvent<AnalyticsEventType::DecorationSlotChanged> {
    int32_t SlotIndex = 0;
    Nullable<std::string> PreviousDecorationId;
    Nullable<std::string> NewDecorationId;

    using ServersideEvent::ServersideEvent;
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsDecorationSlotChanged);

struct AnalyticsEventVideoPlaybackFinished final : ServersideEvent<AnalyticsEventType::VideoPlaybackFinished> {
    // Tells which video was played; it is the only value added to the base.
    Nullable<std::string> Key;

    AnalyticsEventVideoPlaybackFinished() = default;
    AnalyticsEventVideoPlaybackFinished(const PlayerModel& player, Nullable<std::string> key);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventVideoPlaybackFinished);

} // namespace GameLogic
