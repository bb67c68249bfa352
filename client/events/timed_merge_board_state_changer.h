// Moves the legacy story event on when its time has run out.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/time/vant_time.h"

namespace Client {

class IAnalyticsCollector;

namespace TimedMergeBoardStateChanger {

bool CheckIfThereIsStillTimeLeft(Vantor::VantTime now, const GameLogic::ProgressState& progressState);
/// Changes only an event that has been started, but always reports the change.
void TryToChangeToRewardCollection(const GameLogic::PlayerModel& player, IAnalyticsCollector& analytics);

} // namespace TimedMergeBoardStateChanger
} // namespace Client
