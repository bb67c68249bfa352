// A social media reward on its way from the server to a player, with the mail that delivers it.
#pragma once

#include "logic/player/rewards/social_media_reward_definition.h"

namespace Vantor {
class VantInGameMail;
}

namespace GameLogic {

class SocialMediaRewardBase {
public:
    Nullable<SocialMediaRewardDefinition> Reward;
    Shared<const VantInGameMail> Mail;

    SocialMediaRewardBase() = default;
    /// Builds the mail. Throws for a currency other than coins, experience, gems and energy.
    explicit SocialMediaRewardBase(SocialMediaRewardDefinition reward);
    virtual ~SocialMediaRewardBase() = default;

    /// A player gets each id once.
    std::string GetRewardId() const { return Reward->ConfigKey().Value(); }
};
VANT_DECLARE(SocialMediaRewardBase);

class SocialMediaFacebookReward final : public SocialMediaRewardBase {
public:
    using SocialMediaRewardBase::SocialMediaRewardBase;
};
VANT_DECLARE(SocialMediaFacebookReward);

} // namespace GameLogic
