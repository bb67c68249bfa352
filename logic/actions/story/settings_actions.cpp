/*
 * Changes the player's settings and records the acceptance of the terms of service. The three
 * switches compare the wanted value with the stored one and report when nothing would change, and
 * the terms action does the same with the stored acceptance. These checks come before the commit
 * test, so a dry run gets the same refusals as a commit. The category list is the exception: it is
 * checked for null but not compared.
 */
#include "logic/actions/story/settings_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/analytics/session_analytics.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(GameSettingsSetSoundEffectsOn, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::GameSettingsSetSoundEffectsOn),
    Member(1, IsOn));

VantActionResult GameSettingsSetSoundEffectsOn::Execute(PlayerModel& player, bool commit) const {
    // IsOn is the wanted state and not a toggle, so a repeated request can't flip the sound back.
    // With sound on, asking for on gives NoChangeToGameSettings and asking for off succeeds.
    if (player.GameSettings->GetSoundEffectsOn() == IsOn) return ActionResult::NoChangeToGameSettings;
    if (commit) player.GameSettings->SetSoundEffectsOn(IsOn);
    return ActionResult::Success;
}

VANT_CLASS(GameSettingsSetMusicOn, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::GameSettingsSetMusicOn),
    Member(1, IsOn));

VantActionResult GameSettingsSetMusicOn::Execute(PlayerModel& player, bool commit) const {
    if (player.GameSettings->GetMusicOn() == IsOn) return ActionResult::NoChangeToGameSettings;
    if (commit) player.GameSettings->SetMusicOn(IsOn);
    return ActionResult::Success;
}

VANT_CLASS(GameSettingsSetMasterNotificationsOn, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::GameSettingsSetMasterNotificationsOn),
    Member(1, IsOn));

VantActionResult GameSettingsSetMasterNotificationsOn::Execute(PlayerModel& player, bool commit) const {
    // Looks at the master switch alone; the blacklisted categories are neither read nor changed.
    if (player.GameSettings->GetMasterNotificationsOn() == IsOn) return ActionResult::NoChangeToGameSettings;
    if (commit) player.GameSettings->SetMasterNotificationsOn(IsOn);
    return ActionResult::Success;
}

VANT_CLASS(GameSettingsSetBlacklistedNotificationCategories, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::GameSettingsSetBlacklistedNotificationCategories),
    Member(1, BlacklistedCategories));

VantActionResult GameSettingsSetBlacklistedNotificationCategories::Execute(PlayerModel& player, bool commit) const {
    // Null means that no list was given. An empty list is not null, so it is handed on to the
    // settings, and a list equal to the stored one succeeds as well.
    if (!BlacklistedCategories) return ActionResult::NoChangeToGameSettings;
    if (commit) player.GameSettings->SetBlacklistedNotificationCategories(BlacklistedCategories);
    return ActionResult::Success;
}

VANT_CLASS(PlayerIdAcceptToSv2, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::PlayerIdAcceptToSv2));

VantActionResult PlayerIdAcceptToSv2::Execute(PlayerModel& player, bool commit) const {
    // One constant serves the check, the write and the event, so the three can't drift apart.
    constexpr TOSAcceptance Accepted = TOSAcceptance::AcceptedVersion2;
    // Only this exact value counts as accepted; any other stored state is overwritten on commit.
    if (player.PlayerIdentity->GetTOSAcceptance() == Accepted) return ActionResult::AlreadyAcceptedTOS;
    if (!commit) return ActionResult::Success;

    // Stamped with the player's clock, and stored before the event is built from the player.
    player.PlayerIdentity->SetTOSAcceptance(Accepted, player.CurrentTime());
    player.SendAnalyticsEvent(AnalyticsPlayerAcceptedToS(player, Accepted));
    return ActionResult::Success;
}

} // namespace GameLogic
