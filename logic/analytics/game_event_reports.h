// Reports the tasks and levels of timed events, each followed by the rewards that the wallet does not report itself.
#pragma once

#include "logic/analytics/reward_analytics.h"
#include "logic/player/rewards/player_reward.h"
#include "sdk/core/collections/generator.h"

namespace GameLogic::ServerSideAnalyticsExtensions {

/// True for decorations, event points and items.
bool HasAnalyticEvent(const PlayerReward* reward);
/// Throws for any other reward.
Shared<const AnalyticsPlayerRewardGained> RewardToAnalytics(const PlayerReward& reward, const PlayerModel& player);
/// Each event is made when it is taken, so both arguments must outlive the sequence.
Generator<Shared<const AnalyticsPlayerRewardGained>> ToAnalyticEvents(const RewardList& rewards,
                                                                      const PlayerModel& player);
/// Of the board event with the id, or else of the shop event; -1 when the player has neither.
int64_t GetEventPoints(const PlayerModel& player, EventId eventId);

void ReportBoardEventTaskChange(const PlayerModel& player, EventId eventId, EventTaskId taskId,
                                const RewardList& rewards, bool wasUnlocked, bool wasCompleted);
void ReportEventLevelClaim(const PlayerModel& player, EventId eventId, const RewardList& rewards, int32_t level,
                           bool isAutoClaim);

} // namespace GameLogic::ServerSideAnalyticsExtensions
