#include "client/events/timed_merge_board_state_changer.h"

#include "client/analytics/builders/event_analytics.h"
#include "client/app/session/main_state_manager.h"
#include "logic/actions/events/story_event_actions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client::TimedMergeBoardStateChanger {

using namespace GameLogic;

bool CheckIfThereIsStillTimeLeft(VantTime now, const ProgressState& progressState) {
    return now < progressState.GetEndTimeOfCurrentEventBoard();
}

void TryToChangeToRewardCollection(const PlayerModel& player, IAnalyticsCollector& analytics) {
    if (player.ProgressState->GetCurrentEventBoardStatus() == CalendarBoardEventStatus::Started) {
        MainStateManager::Instance()->ExecuteAction(SetCurrentEventBoardToCollection());
    }
    EventsAnalyticsExtensions::StartedRewardCollection(analytics, player);
}

} // namespace Client::TimedMergeBoardStateChanger
