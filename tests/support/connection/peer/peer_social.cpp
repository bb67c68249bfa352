#include "tests/support/connection/peer/peer_social.h"

#include <algorithm>

#include "sdk/connection/messages/social_authentication_claims.h"
#include "sdk/model/actions/account_actions.h"

namespace Vantor::PeerSocial {

namespace {

/// A claim proves nothing without both its user and its token.
Nullable<std::string> TokenOf(const SocialAuthenticationClaimBase& claim) {
    if (const auto* apple = dynamic_cast<const SocialAuthenticationClaimSignInWithApple*>(&claim)) {
        return apple->IdentityToken;
    }
    if (const auto* google = dynamic_cast<const SocialAuthenticationClaimGoogleSignIn*>(&claim)) return google->IdToken;
    if (const auto* facebook = dynamic_cast<const SocialAuthenticationClaimFacebookLogin*>(&claim)) {
        return facebook->AccessTokenOrOIDCToken;
    }
    if (const auto* partner = dynamic_cast<const SocialAuthenticationClaimZelvaroId*>(&claim)) {
        return partner->ZvidToken;
    }
    return nullptr;
}

PeerAccount* Owner(PeerState& peer, const AuthenticationKey& key) {
    const auto bound = std::ranges::find(peer.SocialAccounts, key, &PeerSocialAccount::Key);
    if (bound == peer.SocialAccounts.end() || bound->Account >= peer.Accounts.size()) return nullptr;
    return &peer.Accounts[bound->Account];
}

std::size_t IndexOf(const PeerState& peer, const PeerAccount& account) {
    for (std::size_t index = 0; index < peer.Accounts.size(); ++index) {
        if (&peer.Accounts[index] == &account) return index;
    }
    throw InvalidOperationException("The account is not the peer's");
}

void Bind(PeerState& peer, PeerAccount& account, const AuthenticationKey& key) {
    std::erase_if(peer.SocialAccounts, [&](const PeerSocialAccount& bound) { return bound.Key == key; });
    peer.SocialAccounts.push_back({key, IndexOf(peer, account)});
    peer.Send(account, account.Player.Issue(MakeShared<PlayerAttachAuthentication>(key)));
}

} // namespace

MessagePtr Answer(PeerState& peer, PeerAccount& account, const SessionVantRequestMessage& request) {
    const auto* signIn = dynamic_cast<const SocialAuthenticateRequest*>(request.Payload.Get());
    if (!signIn || !signIn->Claim) return nullptr;

    const SocialAuthenticationClaimBase& claim = *signIn->Claim;
    const AuthenticationPlatform platform = claim.Platform();
    const Nullable<std::string> token = TokenOf(claim);
    const bool proven = claim.ClaimedUserId.HasValue() && !claim.ClaimedUserId->empty() && token.HasValue() &&
                        !token->empty() && *token != peer.Script.RefusedSocialToken;
    if (!proven) {
        return MakeShared<SessionVantResponseMessage>(
            request.Id, MakeShared<SocialAuthenticateResult>(platform, claim.ClaimedUserId, false));
    }

    const AuthenticationKey key{platform, claim.ClaimedUserId};
    PeerAccount* owner = Owner(peer, key);
    if (owner && owner != &account) {
        account.PendingConflict = PeerPendingConflict{key, IndexOf(peer, *owner)};
        const VantSerialized<IPlayerModelBase> other(owner->Player.Model(), VantSerializationFlags::SendOverNetwork,
                                                     peer.Game.LogicVersion());
        return MakeShared<SessionVantResponseMessage>(
            request.Id, MakeShared<SocialAuthenticateResult>(platform, claim.ClaimedUserId, true, other));
    }
    if (!owner) Bind(peer, account, key);
    return MakeShared<SessionVantResponseMessage>(
        request.Id, MakeShared<SocialAuthenticateResult>(platform, claim.ClaimedUserId, true));
}

void Resolve(PeerState& peer, PeerAccount& account, const SocialAuthenticateResolveConflict& resolve) {
    if (!account.PendingConflict || account.PendingConflict->Key.Platform != resolve.Platform) {
        peer.Violations.push_back("A conflict was resolved that the peer had not reported");
        return;
    }
    const PeerPendingConflict conflict = *std::exchange(account.PendingConflict, std::nullopt);
    if (!resolve.UseOther) return Bind(peer, account, conflict.Key);

    // The device now belongs to the other player, whose session begins at the reconnect.
    PeerAccount& other = peer.Accounts[conflict.Account];
    other.DeviceId = std::exchange(account.DeviceId, "left:" + account.DeviceId);
    other.AuthToken = account.AuthToken;
    peer.Send(account, MakeShared<SocialAuthenticateForceReconnect>(other.Player.PlayerId));
}

} // namespace Vantor::PeerSocial
