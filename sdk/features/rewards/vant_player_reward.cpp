/*
 * Registers the reward base types for serialization, with VantPlayerRewardBase deriving from
 * VantReward.
 */
#include "sdk/features/rewards/vant_player_reward.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(RewardContextBase, "Vantor.Core.Rewards");
VANT_ABSTRACT(VantReward, "Vantor.Core.Rewards");
VANT_ABSTRACT(VantPlayerRewardBase, "Vantor.Core.Rewards", Base(VantReward));

} // namespace Vantor
