// What the event log and the analytics are told about a reward that has been consumed.
#pragma once

#include "logic/player/rewards/rewards.h"

namespace GameLogic {

struct InAppProductInfo;

void ReportItemsGained(const PlayerModel& player, const RewardItem& reward, const Nullable<AnalyticsContext>& context);
void ReportProductGained(const PlayerModel& player, const InAppProductInfo& product);
void ReportCurrencyRemoved(const PlayerModel& player, const NegativeReward& reward);

} // namespace GameLogic
