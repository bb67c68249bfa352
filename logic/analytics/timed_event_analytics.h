// The analytics events of board and shop events, of the garage clean-up and of the story events' boards.
#pragma once

#include "logic/analytics/serverside_event.h"
#include "logic/board/merge_board_id.h"
#include "logic/events/event_ids.h"

namespace GameLogic {

// JoinedEvent is zero, so it is also what a default-constructed AnalyticsEventEventStateChanged
// holds until a real value is set.
VANT_ENUM(EventStateChangeType, JoinedEvent = 0, EventEnded = 1, EventRewardCollectionEnded = 2);

// Inherits the base constructors instead of declaring one with values. After construction the
// level is 0 and AutoClaim is false until the caller assigns them.
struct AnalyticsGameEventLevelUp final : ServersideEvent<AnalyticsEventType::GameEventLevelUp> {
    // The member has the same name as its type and hides it inside the struct, so the type has to
    // be qualified with its namespace.
    GameLogic::EventId EventId;
    int32_t ClaimedLevel = 0;
    bool AutoClaim = false;

    using ServersideEvent::ServersideEvent;
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsGameEventLevelUp);

// Also built through the inherited constructors, so both ids and the state must be assigned before
// the event is of use.
struct AnalyticsBoardEventTaskChanged final : ServersideEvent<AnalyticsEventType::BoardEventTaskChanged> {
    GameLogic::EventId EventId;
    GameLogic::EventTaskId EventTaskId;
    // Free text rather than an enum, and null until it is assigned.
    Nullable<std::string> State;

    using ServersideEvent::ServersideEvent;
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsBoardEventTaskChanged);

struct AnalyticGameEventStateChanged final : ServersideEvent<AnalyticsEventType::GameEventStateChanged> {
    GameLogic::EventId EventId;
    Nullable<std::string> State;

    // Declaring the constructor below removes the implicit default one, so it is requested
    // explicitly. It leaves the members at their defaults. The other events with a value
    // constructor follow the same pattern.
    AnalyticGameEventStateChanged() = default;
    AnalyticGameEventStateChanged(const PlayerModel& player, GameLogic::EventId eventId, Nullable<std::string> state);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticGameEventStateChanged);

// The id type differs in name from the member, so it needs no namespace in front, unlike
// GameLogic::EventId above.
struct AnalyticsEventGarageCleanupEventVisited final : ServersideEvent<AnalyticsEventType::GarageCleanupEventVisited> {
    GarageCleanupEventId EventId;
    int32_t BoardLevel = 0;
    // Nullable, so a visit can be reported without saying where it came from.
    Nullable<std::string> Source;

    AnalyticsEventGarageCleanupEventVisited() = default;
    AnalyticsEventGarageCleanupEventVisited(const PlayerModel& player, GarageCleanupEventId eventId, int32_t boardLevel,
                                            Nullable<std::string> source);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventGarageCleanupEventVisited);

// A slot is identified by the event, the board level and the row and column together; the row and
// column alone could repeat on another level.
struct AnalyticsEventGarageCleanupSlotFilled final : ServersideEvent<AnalyticsEventType::GarageCleanupSlotFilled> {
    GarageCleanupEventId EventId;
    // Holds the item as text, not as an ItemType, and may be null.
    Nullable<std::string> RequiredItem;
    int32_t BoardLevel = 0;
    int32_t RowIndex = 0;
    int32_t ColumnIndex = 0;

    AnalyticsEventGarageCleanupSlotFilled() = default;
    AnalyticsEventGarageCleanupSlotFilled(const PlayerModel& player, GarageCleanupEventId eventId,
                                          Nullable<std::string> requiredItem, int32_t boardLevel, int32_t rowIndex,
                                          int32_t columnIndex);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventGarageCleanupSlotFilled);

// The level is a plain number whose range is not checked here.
struct AnalyticsEventGarageCleanupBuyNextLevel final : ServersideEvent<AnalyticsEventType::GarageCleanupBuyNextLevel> {
    GarageCleanupEventId EventId;
    int32_t BoardLevel = 0;

    AnalyticsEventGarageCleanupBuyNextLevel() = default;
    AnalyticsEventGarageCleanupBuyNextLevel(const PlayerModel& player, GarageCleanupEventId eventId,
                                            int32_t boardLevel);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventGarageCleanupBuyNextLevel);

// The payload is identical to that of the level purchase, so code that handles both has to go by
// the type and not by the fields.
struct AnalyticsEventGarageCleanupSpawnerItemClaimed final
    : ServersideEvent<AnalyticsEventType::GarageCleanupSpawnerItemClaimed> {
    GarageCleanupEventId EventId;
    int32_t BoardLevel = 0;

    AnalyticsEventGarageCleanupSpawnerItemClaimed() = default;
    AnalyticsEventGarageCleanupSpawnerItemClaimed(const PlayerModel& player, GarageCleanupEventId eventId,
                                                  int32_t boardLevel);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventGarageCleanupSpawnerItemClaimed);

// Identifies the event by its board, not by an event id as the events above do. The two events
// below do the same.
struct AnalyticsEventEventProgressCollected final : ServersideEvent<AnalyticsEventType::EventProgressCollected> {
    MergeBoardId BoardId;
    // The gain and the saldo are passed in separately, and nothing here keeps them consistent;
    // that is up to the caller.
    int32_t EventProgressGained = 0;
    int32_t EventProgressSaldo = 0;
    int32_t EventStartCount = 0;

    AnalyticsEventEventProgressCollected() = default;
    AnalyticsEventEventProgressCollected(const PlayerModel& player, MergeBoardId boardId, int32_t eventProgressGained,
                                         int32_t eventProgressSaldo, int32_t eventStartCount);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventEventProgressCollected);

// The kind of change is in EventState, so joining, ending and the end of reward collection share
// this one type.
struct AnalyticsEventEventStateChanged final : ServersideEvent<AnalyticsEventType::EventStateChanged> {
    EventStateChangeType EventState{};
    MergeBoardId BoardId;
    // Defaults to false and can accompany any EventState, so read the two together.
    bool EndedByCustomerSupport = false;

    AnalyticsEventEventStateChanged() = default;
    AnalyticsEventEventStateChanged(const PlayerModel& player, EventStateChangeType eventState, MergeBoardId boardId,
                                    bool endedByCustomerSupport);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventEventStateChanged);

// Together the board and the level say which rewards were collected; the rewards themselves are
// not recorded.
struct AnalyticsEventEventRewardsCollected final : ServersideEvent<AnalyticsEventType::EventRewardsCollected> {
    MergeBoardId BoardId;
    int32_t EventLevel = 0;

    AnalyticsEventEventRewardsCollected() = default;
    AnalyticsEventEventRewardsCollected(const PlayerModel& player, MergeBoardId boardId, int32_t eventLevel);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventEventRewardsCollected);

} // namespace GameLogic
