/*
 * Acts on the server's answer to a sign-in with an outside account. A failure or a plain success
 * ends in a message to the player, while an answer that carries another player goes to
 * HandleConflict. There the two players' levels decide whether the server is told at once which
 * one goes on, or ConflictFound is raised with a Resolve function that sends the choice later. The
 * model, the menu and the dispatcher are used without null checks, so a session must be running.
 */
#include "client/app/session/social_sign_in.h"

#include "client/app/session/client_log.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/player_model.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Client {

using namespace Vantor;

void SocialSignIn::OnSocialAuthenticateResult(const SocialAuthenticateResult& result) const {
    // The partner account's own window reports its results.
    if (result.Platform == AuthenticationPlatform::ZelvaroId) return;

    // The id may be absent, and the logs and the success message then get an empty string.
    const std::string& userId = result.PlatformUserId.OrEmpty();
    // Failure is tested first, so a conflicting player is looked at only in a successful result.
    if (!result.IsSuccess) {
        ClientLog::Main().Info("Social authenticate failure for {Platform}/{PlatformUserId}", result.Platform, userId);
        ShowSocialLoginFailedMessage(*MenuController::Instance(), LocMan::Get("Internal_server_error"));
    } else if (result.ConflictingPlayer.IsValid()) {
        HandleConflict(result);
    } else {
        ClientLog::Main().Info("Social authenticate success for {Platform}/{PlatformUserId}", result.Platform, userId);
        ShowSocialLoginSuccessMessage(*MenuController::Instance(), *VantorClient::PlayerModel(),
                                      {result.Platform, userId});
    }
}

void SocialSignIn::HandleConflict(const SocialAuthenticateResult& result) const {
    const GameLogic::PlayerModel& local = *VantorClient::PlayerModel();
    // The other player is read with the local player's data resolver and logic version, so that
    // both models rest on the same config and rules.
    const Shared<IPlayerModelBase> remote =
        result.ConflictingPlayer.Deserialize(local.GetDataResolver(), local.LogicVersion);
    ClientLog::Main().Info(
        "Social authenticate conflict for {Platform}/{PlatformUserId}: conflictingPlayer={ConflictingPlayer}",
        result.Platform, result.PlatformUserId.OrEmpty(), PrettyPrint::Compact(*remote));

    // Captures the platform by value and not the result, because the player may answer long after
    // the result is gone. The dispatcher is likewise looked up only when the answer is sent.
    const auto resolve = [platform = result.Platform](bool useRemote) {
        ClientLog::Main().Info(useRemote ? "Resolve social platform profile conflict with remote"
                                         : "Resolve social platform profile conflict with local");
        VantorClient::MessageDispatcher()->SendMessage(
            MakeShared<SocialAuthenticateResolveConflict>(platform, useRemote));
    };
    // Only the local level counts here. With local level 1 and remote level 30 the remote player
    // is chosen at once and ConflictFound is not raised; with local level 2 the event carries 2,
    // 30 and resolve, and nothing is sent until resolve is called.
    if (local.PlayerLevel() == 1) return resolve(/*useRemote=*/true);
    ConflictFound.Invoke({local.PlayerLevel(), remote->GetPlayerLevel(), resolve});
}

} // namespace Client
