// The one-time rewards for signing in with a social account and for taking part on the game's social media pages.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/player/rewards/social_media_reward.h"
#include "sdk/model/player/authentication.h"

namespace GameLogic {

/// Collecting again succeeds, and gives nothing.
struct TryToCollectSocialAuthenticationReward final : PlayerAction {
    AuthenticationPlatform Platform{};

    TryToCollectSocialAuthenticationReward() = default;
    explicit TryToCollectSocialAuthenticationReward(AuthenticationPlatform platform) : Platform(platform) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryToCollectSocialAuthenticationReward);

/// The reward stays claimed even when its mail is refused.
struct SocialMediaRewardAction final : PlayerSynchronizedServerActionCore<PlayerModel> {
    Shared<const SocialMediaRewardBase> SocialMediaReward;

    SocialMediaRewardAction() = default;
    explicit SocialMediaRewardAction(Shared<const SocialMediaRewardBase> socialMediaReward)
        : SocialMediaReward(std::move(socialMediaReward)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SocialMediaRewardAction);

} // namespace GameLogic
