/*
 * Puts the concrete reward classes into the caller's type list. The bases CurrencyReward and
 * SocialMediaRewardBase are left out, and a new concrete kind needs an entry here to be listed.
 */
#include "logic/player/rewards/reward_types.h"

#include "logic/player/rewards/rewards.h"
#include "logic/player/rewards/social_media_reward.h"

namespace GameLogic {

void RegisterRewardTypes(TypeList& types) {
    types.Add<RewardCoins, RewardExperience, RewardDiamonds, RewardScrews, RewardEnergy, NegativeReward>();
    types.Add<RewardItem, RewardIAP, RewardDecoration>();
    types.Add<RewardEventCurrency, RewardEventPoints, RewardExtendGameEvents>();
    types.Add<LinkWithNoReward, LinkWithTimed12TraitVerificationReward, EmptyReward>();
    types.Add<SocialMediaFacebookReward>();
}

} // namespace GameLogic
