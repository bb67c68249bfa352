// Builds the client's analytics events about timed events and the story events' boards.
#pragma once

#include "client/analytics/analytics_collector.h"
#include "logic/board/merge_board_id.h"
#include "logic/events/event_ids.h"
#include "logic/events/levels/event_levels.h"
#include "logic/player/rewards/player_reward.h"

namespace Client {

namespace GenericAnalyticsExtensions {

// The rewards count only when wasCompleted is set; otherwise they are ignored.
void BoardEventTask(IAnalyticsCollector& analytics, GameLogic::EventId eventId, GameLogic::EventTaskId taskId,
                    const GameLogic::RewardList& rewards, bool wasUnlocked, bool wasCompleted);
// Call it once per completed task, since each call reports the rewards again.
void CompletedBoardEventTask(IAnalyticsCollector& analytics, GameLogic::EventId eventId, GameLogic::EventTaskId taskId,
                             const GameLogic::RewardList& rewards);
void UnlockedBoardEventTask(IAnalyticsCollector& analytics, GameLogic::EventId eventId, GameLogic::EventTaskId taskId);
// The rewards reported are those that levels gives for this one level, so a claim of levels 3 and
// 4 takes two calls.
void ClaimedEventLevel(IAnalyticsCollector& analytics, GameLogic::EventId eventId, const GameLogic::EventLevels& levels,
                       int32_t level);

} // namespace GenericAnalyticsExtensions

namespace GameEventsAnalyticsExtensions {

// The state's text is sent as given, so the caller picks its spelling.
void RegisterAnalyticsEventGameEventStateChange(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player,
                                                GameLogic::EventId eventId, std::string newState);
/// Names the running board events in which the player has completed a task.
void UpdateEventProperties(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player);

} // namespace GameEventsAnalyticsExtensions

namespace EventsAnalyticsExtensions {

// The id overwrites that of an event joined before, so one board is current at a time.
void JoinedEvent(IAnalyticsCollector& analytics, GameLogic::MergeBoardId boardId);
void StartedRewardCollection(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player);
// Call it last for a board: it resets the current event whatever boardId is.
void FinishedEvent(IAnalyticsCollector& analytics, GameLogic::MergeBoardId boardId, int32_t highestLevel);

} // namespace EventsAnalyticsExtensions
} // namespace Client
