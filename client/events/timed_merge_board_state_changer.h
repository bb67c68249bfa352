// Moves the player's story event board through its calendar: started, collecting its rewards once its time is over,
// ended. Each change is reported to analytics, also when the board was not in the state to make it.
#pragma once

#include "logic/board/merge_board_id.h"
#include "logic/vocabulary.h"
#include "sdk/core/time/vant_time.h"

namespace Client {

class IAnalyticsCollector;

namespace TimedMergeBoardStateChanger {

/// Starts only while no story event runs.
void StartNewTimedMergeBoardIfPossible(GameLogic::MergeBoardId boardId, const GameLogic::PlayerModel& player,
                                       IAnalyticsCollector& analytics);
bool CheckIfThereIsStillTimeLeft(Vantor::VantTime now, const GameLogic::ProgressState& progressState);
/// Changes only an event that has been started.
void TryToChangeToRewardCollection(const GameLogic::PlayerModel& player, IAnalyticsCollector& analytics);
/// Ends only an event whose rewards are being collected. The report names the stored points as the highest level.
void TryToEndTimedMergeBoardIfPossible(const GameLogic::PlayerModel& player, IAnalyticsCollector& analytics);

} // namespace TimedMergeBoardStateChanger
} // namespace Client
