/*
 * Moves an event board from one status to the next by running a game action, then reports the step
 * to analytics. The three changing functions share no state of their own: each reads the current
 * status from the player's ProgressState, so they follow one another as start, collection and end.
 * The time check changes nothing and none of them consults it, so a caller has to ask it
 * separately.
 */
#include "client/events/timed_merge_board_state_changer.h"

#include "client/analytics/builders/event_analytics.h"
#include "client/app/session/static_action_executor.h"
#include "logic/actions/events/story_event_actions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client::TimedMergeBoardStateChanger {

using namespace GameLogic;

void StartNewTimedMergeBoardIfPossible(MergeBoardId boardId, const PlayerModel& player,
                                       IAnalyticsCollector& analytics) {
    const CalendarBoardEventStatus status = player.ProgressState->GetCurrentEventBoardStatus();
    // Finished counts like None, so a new board can follow one that has ended. During Started or
    // CollectReward the action is skipped.
    if (status == CalendarBoardEventStatus::None || status == CalendarBoardEventStatus::Finished) {
        StaticActionExecutor::Instance().ExecuteAction(StartNewEventBoard(boardId));
    }
    EventsAnalyticsExtensions::JoinedEvent(analytics, boardId);
}

bool CheckIfThereIsStillTimeLeft(VantTime now, const ProgressState& progressState) {
    // The end itself is already too late: with an end at 12:00:00, a now of 11:59:59 gives true
    // and 12:00:00 gives false.
    return now < progressState.GetEndTimeOfCurrentEventBoard();
}

void TryToChangeToRewardCollection(const PlayerModel& player, IAnalyticsCollector& analytics) {
    if (player.ProgressState->GetCurrentEventBoardStatus() == CalendarBoardEventStatus::Started) {
        StaticActionExecutor::Instance().ExecuteAction(SetCurrentEventBoardToCollection());
    }
    EventsAnalyticsExtensions::StartedRewardCollection(analytics, player);
}

void TryToEndTimedMergeBoardIfPossible(const PlayerModel& player, IAnalyticsCollector& analytics) {
    const ProgressState& progress = *player.ProgressState;
    // Status, board id and points are read before the action runs. The progress reference shows
    // live state, and the report must describe the board as it was before ending.
    const CalendarBoardEventStatus status = progress.GetCurrentEventBoardStatus();
    const MergeBoardId boardId = progress.GetCurrentStoryEventBoardId();
    const int32_t storedProgress = progress.GetEventProgress(boardId);
    if (status == CalendarBoardEventStatus::CollectReward) {
        StaticActionExecutor::Instance().ExecuteAction(EndCurrentEventBoard());
    }
    EventsAnalyticsExtensions::FinishedEvent(analytics, boardId, storedProgress);
}

} // namespace Client::TimedMergeBoardStateChanger
