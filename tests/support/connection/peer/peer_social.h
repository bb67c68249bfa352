// The peer's side of signing in with an outside account. It takes a claim with a user id and a token as proof, ties the
// account to the player that claims it, or reports the player that has it already; a player who then chooses the other
// save gets that player on this device after a reconnect.
#pragma once

#include "sdk/connection/messages/request_messages.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "tests/support/connection/peer/peer_state.h"

namespace Vantor::PeerSocial {

/// Null for a request that is not a sign-in.
MessagePtr Answer(PeerState& peer, PeerAccount& account, const SessionVantRequestMessage& request);
void Resolve(PeerState& peer, PeerAccount& account, const SocialAuthenticateResolveConflict& resolve);

} // namespace Vantor::PeerSocial
