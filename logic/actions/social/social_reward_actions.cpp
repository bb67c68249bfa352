/*
 * Pays out two kinds of one-time reward. The sign-in reward is looked up in the config by platform
 * and goes straight into the wallet, which also remembers the platforms already paid. The social
 * media reward travels inside the action and reaches the player as mail, while its id is kept on
 * the player so that a second run is refused.
 */
#include "logic/actions/social/social_reward_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/social_authentication.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(TryToCollectSocialAuthenticationReward, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::CollectSocialAuthenticationReward),
    Member(1, Platform));

VantActionResult TryToCollectSocialAuthenticationReward::Execute(PlayerModel& player, bool commit) const {
    const SocialAuthenticationReward* reward = player.Config().SocialAuthenticationRewards.TryGetValue(Platform);
    if (!reward) return ActionResult::MissingSocialAuthenticationReward;

    // The wallet is both the payee and the keeper of the flag. Without the mark below, each
    // committed run would pay again.
    if (commit && !player.Wallet->HasCollectedSocialAuthReward(Platform)) {
        reward->AddRewardToWallet(*player.Wallet);
        player.Wallet->MaskSocialAuthRewardAsCollected(Platform);
    }
    return ActionResult::Success;
}

VANT_CLASS(SocialMediaRewardAction, "GameLogic.Player.Actions",
    Base(PlayerSynchronizedServerActionCore<PlayerModel>), TypeCode(QuilloryActionCodes::Server::SocialMediaRewardAction),
    Member(1, SocialMediaReward, Named("_socialMediaReward")));

VantActionResult SocialMediaRewardAction::Execute(PlayerModel& player, bool commit) const {
    if (!SocialMediaReward || !SocialMediaReward->Reward) return ActionResult::SocialRewardNoRewards;

    const std::string rewardId = SocialMediaReward->GetRewardId();
    // Tested in a dry run too, so a claimed reward is refused before anything is written.
    if (player.SocialRewardsClaimed.Contains(rewardId)) return ActionResult::SocialRewardAlreadyClaimed;

    if (commit) player.SocialRewardsClaimed.Add(rewardId);
    return PlayerAddMail(SocialMediaReward->Mail, player.CurrentTime()).Execute(player, commit);
}

} // namespace GameLogic
