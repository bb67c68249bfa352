/*
 * Reports progress in timed events: tasks, claimed levels, state changes and the course of a story
 * event. Rewards follow the event that earned them, one PlayerReward call for each. The
 * current_event property spans two calls: JoinedEvent sets it and FinishedEvent resets it.
 */
#include "client/analytics/builders/event_analytics.h"

#include "client/analytics/builders/player_analytics.h"
#include "logic/analytics/snapshot_analytics.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace GameLogic;
using Record = CommonAnalyticsEventData;

namespace {

// The kind of change is carried by the event name and the board by ItemName; the type is the same
// for join, end and final collection.
Record StateChangeRecord(std::string change, MergeBoardId boardId) {
    Record record(AnalyticsEventType::EventStateChanged, std::move(change));
    record.ItemName = boardId.ToString();
    return record;
}

} // namespace

namespace GenericAnalyticsExtensions {

void BoardEventTask(IAnalyticsCollector& analytics, EventId eventId, EventTaskId taskId, const RewardList& rewards,
                    bool wasUnlocked, bool wasCompleted) {
    // Unlocked wins over completed: with both flags set the state is "unlocked", while the rewards
    // below are still reported because they depend on wasCompleted alone. With neither flag it is
    // the text "null", not an absent value.
    const char* state = wasUnlocked ? "unlocked" : wasCompleted ? "completed" : "null";
    Record record(AnalyticsEventType::BoardEventTaskChanged, "board_event_task_changed");
    record.Parameters = {{"event_id", eventId.ToString()}, {"event_task_id", taskId.ToString()}, {"state", state}};
    analytics.RegisterEvent(record);
    if (!wasCompleted) return;
    // PlayerReward skips some kinds and throws on one that it does not know; the task event is out
    // by then, but the remaining rewards are not reported.
    for (const auto& reward : rewards) PlayerReward(analytics, *reward, CurrencySource::BoardEventTaskClaim);
}

void CompletedBoardEventTask(IAnalyticsCollector& analytics, EventId eventId, EventTaskId taskId,
                             const RewardList& rewards) {
    BoardEventTask(analytics, eventId, taskId, rewards, false, true);
}

void UnlockedBoardEventTask(IAnalyticsCollector& analytics, EventId eventId, EventTaskId taskId) {
    BoardEventTask(analytics, eventId, taskId, {}, true, false);
}

void ClaimedEventLevel(IAnalyticsCollector& analytics, EventId eventId, const EventLevels& levels, int32_t level) {
    Record record(AnalyticsEventType::GameEventLevelUp, "game_event_level_up");
    record.Parameters = {{"event_id", eventId.ToString()}, {"claimed_level", level}};
    analytics.RegisterEvent(record);
    for (const auto& reward : levels.GetRewardsAtLevel(level))
        PlayerReward(analytics, *reward, CurrencySource::GameEventLevelUp);
}

} // namespace GenericAnalyticsExtensions

namespace GameEventsAnalyticsExtensions {

void RegisterAnalyticsEventGameEventStateChange(IAnalyticsCollector& analytics, const PlayerModel& player,
                                                EventId eventId, std::string newState) {
    Record record(AnalyticsEventType::GameEventStateChanged, "game_event_state_changed");
    record.Parameters = {{"event_id", eventId.ToString()}, {"event_state", std::move(newState)}};
    analytics.RegisterEvent(record);
    // Computed afresh from the player's model as it is now, not from newState.
    UpdateEventProperties(analytics, player);
}

void UpdateEventProperties(IAnalyticsCollector& analytics, const PlayerModel& player) {
    analytics.UpdateProperties({{"game_events_interacted_and_active", DescribePlayedBoardEvents(player)}});
}

} // namespace GameEventsAnalyticsExtensions

namespace EventsAnalyticsExtensions {

void JoinedEvent(IAnalyticsCollector& analytics, MergeBoardId boardId) {
    analytics.RegisterEvent(StateChangeRecord("JoinedEvent", boardId));
    analytics.UpdateProperties({{"current_event", boardId.ToString()}});
}

void StartedRewardCollection(IAnalyticsCollector& analytics, const PlayerModel& player) {
    // Takes the board from the player's progress, so this must run while the progress still names
    // the event that ended. The current_event property stays as it is.
    analytics.RegisterEvent(StateChangeRecord("EventEnded", player.ProgressState->GetCurrentStoryEventBoardId()));
}

void FinishedEvent(IAnalyticsCollector& analytics, MergeBoardId boardId, int32_t highestLevel) {
    analytics.RegisterEvent(StateChangeRecord("EventRewardCollectionEnded", boardId));
    Record rewards(AnalyticsEventType::EventRewardsCollected);
    rewards.Parameters = {{"event_name", boardId.ToString()}, {"event_level", highestLevel}};
    analytics.RegisterEvent(rewards);
    // The text "None" overwrites the id from JoinedEvent; a property is a pair of strings and has
    // no absent value.
    analytics.UpdateProperties({{"current_event", "None"}});
}

} // namespace EventsAnalyticsExtensions
} // namespace Client
