/*
 * Adds a push token to the session's device, and removes one at the server's request. Both actions
 * deal with two places, the legacy list and the tokens kept by device in `PushNotifications`. The
 * client issues the first, so it checks token and session before it touches the model; the second
 * has no refusal.
 */
#include "sdk/model/actions/push_token_actions.h"

#include <algorithm>

#include "sdk/core/text/unicode.h"
#include "sdk/model/actions/action_codes_core.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

// Only the first copy goes, as it does on the server.
void RemoveLegacyToken(IPlayerModelBase& player, const std::string& token) {
    std::vector<std::string>& tokens = player.FirebaseMessagingTokensLegacy;
    // A token that is not in the list leaves it unchanged.
    if (const auto found = std::ranges::find(tokens, token); found != tokens.end()) tokens.erase(found);
}

} // namespace

VANT_CLASS(PlayerAddFirebaseMessagingToken, "Vantor.Core.Player",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerAddFirebaseMessagingToken),
    Member(1, Token, Hide));

VantActionResult PlayerAddFirebaseMessagingToken::Execute(IPlayerModelBase& player, bool commit) const {
    // Null and empty are one case from here on. The warning still gets the original member.
    const std::string& token = Token.OrEmpty();
    if (token.empty()) {
        player.Log.Warning("Firebase messaging token is null or empty ({Token})", Token);
        return VantActionResult::InvalidFirebaseMessagingToken;
    }
    // A length of 256 passes and 257 is refused. Counting bytes would be stricter: "é" takes two
    // bytes in UTF-8 but counts once here.
    if (const auto length = Utf16Length(token); length > MaxTokenLength) {
        player.Log.Warning("Firebase messaging token is too long (length {TokenLength})", length);
        return VantActionResult::InvalidFirebaseMessagingToken;
    }
    // Stands outside the commit branch so that a dry run refuses too. The dereferences below
    // depend on it.
    if (!player.SessionDeviceId) return VantActionResult::NoSessionDeviceId;

    // If the device already has this token, nothing changes and the listener is not called, yet
    // the action succeeds.
    if (commit && !player.PushNotifications.HasFirebaseMessagingToken(*player.SessionDeviceId, token)) {
        RemoveLegacyToken(player, token);
        player.PushNotifications.SetFirebaseMessagingToken(*player.SessionDeviceId, token);
        player.ServerListenerCore->FirebaseMessagingTokenAdded(token);
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerServerCleanupRemoveFirebaseMessagingToken, "Vantor.Core.Player",
    Base(PlayerSynchronizedServerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerServerCleanupRemoveFirebaseMessagingToken),
    Member(1, Token, Hide));

VantActionResult PlayerServerCleanupRemoveFirebaseMessagingToken::Execute(IPlayerModelBase& player, bool commit) const {
    // The token may be in either place, so both are cleared. No session device is needed, unlike
    // when adding.
    if (commit) {
        RemoveLegacyToken(player, *Token);
        player.PushNotifications.RemoveFirebaseMessagingToken(*Token);
    }
    return VantActionResult::Success;
}

} // namespace Vantor
