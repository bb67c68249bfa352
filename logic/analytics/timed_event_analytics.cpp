/*
 * Defines the member tables, constructors and readable descriptions of the events that report
 * progress in timed events. Each event is a plain record: the caller passes the player, which goes
 * to the base class, and the values, which are stored unchecked and unchanged. EventDescription
 * later builds a line of text from those fields, often from just some of them, so the members
 * carry the full data and the text is a summary. The events share no state and do not call each
 * other. A new field needs its declaration, a row in the table and, where the event has its own
 * constructor, a parameter there.
 */
#include "logic/analytics/timed_event_analytics.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// This event has no constructor of its own here: it inherits those of its base, so the three
// members are assigned after construction.
VANT_CLASS(AnalyticsGameEventLevelUp, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(125),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Event level was reached and claimed",
                                      .IncludeInEventLog = false}),
    Member(1, EventId),
    Member(2, ClaimedLevel),
    Member(3, AutoClaim));

// The placeholders are positional, so the argument order must match the numbers in the text.
std::string AnalyticsGameEventLevelUp::EventDescription() const {
    return Format("Event [id={0}] [level={1}] was reached and claimed [auto={2}]", EventId, ClaimedLevel, AutoClaim);
}

// Filled after construction like the level-up event. Both ids are needed to tell which task of
// which event changed.
VANT_CLASS(AnalyticsBoardEventTaskChanged, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(126),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Board event task has changed", .IncludeInEventLog = false}),
    Member(1, EventId),
    Member(2, EventTaskId),
    Member(3, State));

std::string AnalyticsBoardEventTaskChanged::EventDescription() const {
    return Format("Board event [id={0}] task [id={1}] changed [state={2}]", EventId, EventTaskId, State);
}

VANT_CLASS(AnalyticGameEventStateChanged, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(135),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Game Event state changed", .IncludeInEventLog = false}),
    Member(1, EventId),
    Member(2, State));

// The parameter type is qualified because inside this class the plain name EventId means the
// member. The state comes in by value and is moved into place, which spares a second copy of the
// string.
AnalyticGameEventStateChanged::AnalyticGameEventStateChanged(const PlayerModel& player, GameLogic::EventId eventId,
                                                             Nullable<std::string> state)
    : ServersideEvent(player), EventId(eventId), State(std::move(state)) {}

std::string AnalyticGameEventStateChanged::EventDescription() const {
    return Format("Event [id={0}] [state={1}] changed", EventId, State);
}

// EventId is a GarageCleanupEventId here, not the general EventId type that the events above store
// under the same name.
VANT_CLASS(AnalyticsEventGarageCleanupEventVisited, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(143),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Garage cleanup event visited", .IncludeInEventLog = false}),
    Member(1, EventId),
    Member(2, BoardLevel),
    Member(3, Source));

AnalyticsEventGarageCleanupEventVisited::AnalyticsEventGarageCleanupEventVisited(const PlayerModel& player,
                                                                                 GarageCleanupEventId eventId,
                                                                                 int32_t boardLevel,
                                                                                 Nullable<std::string> source)
    : ServersideEvent(player), EventId(eventId), BoardLevel(boardLevel), Source(std::move(source)) {}

// The event id is left out of the text, so visits to different clean-up events at the same level
// from the same source read alike.
std::string AnalyticsEventGarageCleanupEventVisited::EventDescription() const {
    return Format("Garage cleanup event visited at level {0} from {1}", BoardLevel, Source);
}

// IncludeInEventLog is not set here and keeps the attribute's default, whereas the visit event
// sets it to false.
VANT_CLASS(AnalyticsEventGarageCleanupSlotFilled, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(144),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Garage cleanup item turned in"}),
    Member(1, EventId),
    Member(2, RequiredItem),
    Member(3, BoardLevel),
    Member(4, RowIndex),
    Member(5, ColumnIndex));

// Level, row and column are neighbouring integers of the same type, so swapped arguments still
// compile. The order is level, row, column.
AnalyticsEventGarageCleanupSlotFilled::AnalyticsEventGarageCleanupSlotFilled(const PlayerModel& player,
                                                                             GarageCleanupEventId eventId,
                                                                             Nullable<std::string> requiredItem,
                                                                             int32_t boardLevel, int32_t rowIndex,
                                                                             int32_t columnIndex)
    : ServersideEvent(player),
      EventId(eventId),
      RequiredItem(std::move(requiredItem)),
      BoardLevel(boardLevel),
      RowIndex(rowIndex),
      ColumnIndex(columnIndex) {}

// The coordinate is printed column first, the reverse of the constructor's order: row 2 and column
// 5 appear as 5.2. The level is not in the text.
std::string AnalyticsEventGarageCleanupSlotFilled::EventDescription() const {
    return Format("Garage cleanup item {0} turned in [coordinate={1}.{2}]", RequiredItem, ColumnIndex, RowIndex);
}

// Like the slot event, this one leaves IncludeInEventLog at its default.
VANT_CLASS(AnalyticsEventGarageCleanupBuyNextLevel, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(145),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Garage Cleanup event level bought"}),
    Member(1, EventId),
    Member(2, BoardLevel));

AnalyticsEventGarageCleanupBuyNextLevel::AnalyticsEventGarageCleanupBuyNextLevel(const PlayerModel& player,
                                                                                 GarageCleanupEventId eventId,
                                                                                 int32_t boardLevel)
    : ServersideEvent(player), EventId(eventId), BoardLevel(boardLevel) {}

// Names the level but not the event it belongs to; that has to be read from the EventId member.
std::string AnalyticsEventGarageCleanupBuyNextLevel::EventDescription() const {
    return Format("Garage cleanup event level {0} bought", BoardLevel);
}

// Has the same two members as the level purchase, so the type code is what tells the two apart in
// stored data.
VANT_CLASS(AnalyticsEventGarageCleanupSpawnerItemClaimed, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(146),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Claim garage cleanup event spawner item",
                                      .IncludeInEventLog = false}),
    Member(1, EventId),
    Member(2, BoardLevel));

AnalyticsEventGarageCleanupSpawnerItemClaimed::AnalyticsEventGarageCleanupSpawnerItemClaimed(
    const PlayerModel& player, GarageCleanupEventId eventId, int32_t boardLevel)
    : ServersideEvent(player), EventId(eventId), BoardLevel(boardLevel) {}

std::string AnalyticsEventGarageCleanupSpawnerItemClaimed::EventDescription() const {
    return Format("Garage cleanup event spawner item claimed at level {0}", BoardLevel);
}

// Type codes do not follow the order of the file: 146 is followed by 106. Look through the
// existing codes before choosing a new one.
VANT_CLASS(AnalyticsEventEventProgressCollected, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(106),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Event progress collected", .IncludeInEventLog = false}),
    Member(1, BoardId),
    Member(2, EventProgressGained),
    Member(3, EventProgressSaldo),
    Member(4, EventStartCount));

// Gained, saldo and start count are three integers in a row, so the compiler cannot catch a
// mix-up. The constructor does not work out the saldo from the gain; the caller supplies both.
AnalyticsEventEventProgressCollected::AnalyticsEventEventProgressCollected(const PlayerModel& player,
                                                                           MergeBoardId boardId,
                                                                           int32_t eventProgressGained,
                                                                           int32_t eventProgressSaldo,
                                                                           int32_t eventStartCount)
    : ServersideEvent(player),
      BoardId(boardId),
      EventProgressGained(eventProgressGained),
      EventProgressSaldo(eventProgressSaldo),
      EventStartCount(eventStartCount) {}

// The amounts are left out of the text, so two collections on the same board give the same
// description.
std::string AnalyticsEventEventProgressCollected::EventDescription() const {
    return Format("Event {0} progress collected", BoardId);
}

VANT_CLASS(AnalyticsEventEventStateChanged, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(109),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Event state changed", .IncludeInEventLog = false}),
    Member(1, EventState),
    Member(2, BoardId),
    Member(3, EndedByCustomerSupport));

// The change and the customer support flag are stored independently, with no check of one against
// the other.
AnalyticsEventEventStateChanged::AnalyticsEventEventStateChanged(const PlayerModel& player,
                                                                 EventStateChangeType eventState, MergeBoardId boardId,
                                                                 bool endedByCustomerSupport)
    : ServersideEvent(player),
      EventState(eventState),
      BoardId(boardId),
      EndedByCustomerSupport(endedByCustomerSupport) {}

// The text does not show EndedByCustomerSupport, so that distinction is visible only in the
// member.
std::string AnalyticsEventEventStateChanged::EventDescription() const {
    return Format("Event {0} state changed to {1}", BoardId, EventState);
}

VANT_CLASS(AnalyticsEventEventRewardsCollected, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(111),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Event rewards collected", .IncludeInEventLog = false}),
    Member(1, BoardId),
    Member(2, EventLevel));

// Stores the level as the caller gives it; nothing is looked up from the board.
AnalyticsEventEventRewardsCollected::AnalyticsEventEventRewardsCollected(const PlayerModel& player,
                                                                         MergeBoardId boardId, int32_t eventLevel)
    : ServersideEvent(player), BoardId(boardId), EventLevel(eventLevel) {}

std::string AnalyticsEventEventRewardsCollected::EventDescription() const {
    return Format("Event {0} rewards collected with event level {1}", BoardId, EventLevel);
}

} // namespace GameLogic
