/*
 * Registers the sign-in claims, one type for each platform, under a common base. The type code
 * selects the claim when it is read, and the claim's type in turn fixes its platform.
 */
#include "sdk/connection/messages/social_authentication_claims.h"

#include "sdk/serialization/table.h"

namespace Vantor {

// The base takes number 1, so the members of the claims start at 2. Platform is computed from the
// type and not stored.
VANT_ABSTRACT(SocialAuthenticationClaimBase, "Vantor.Core.Message",
    Member(1, ClaimedUserId),
    Computed(Platform));

// Only the proof is hidden; the claimed user id of the base is still printed.
VANT_CLASS(SocialAuthenticationClaimDevelopment, "Vantor.Core.Message",
    Base(SocialAuthenticationClaimBase), TypeCode(1),
    Member(2, AuthToken, Hide));

VANT_CLASS(SocialAuthenticationClaimGooglePlay, "Vantor.Core.Message",
    Base(SocialAuthenticationClaimBase), TypeCode(2),
    Member(2, IdToken, Hide));

VANT_CLASS(SocialAuthenticationClaimGameCenter, "Vantor.Core.Message",
    Base(SocialAuthenticationClaimBase), TypeCode(3),
    Member(2, PublicKeyUrl, Hide),
    Member(3, Timestamp, Hide),
    Member(4, Signature, Hide),
    Member(5, Salt, Hide),
    Member(6, BundleId, Hide));

VANT_CLASS(SocialAuthenticationClaimGoogleSignIn, "Vantor.Core.Message",
    Base(SocialAuthenticationClaimBase), TypeCode(4),
    Member(2, IdToken, Hide));

VANT_CLASS(SocialAuthenticationClaimSignInWithApple, "Vantor.Core.Message",
    Base(SocialAuthenticationClaimBase), TypeCode(5),
    Member(2, IdentityToken, Hide));

VANT_CLASS(SocialAuthenticationClaimFacebookLogin, "Vantor.Core.Message",
    Base(SocialAuthenticationClaimBase), TypeCode(6),
    Member(2, AccessTokenOrOIDCToken, Hide));

// GamePlayerId takes number 2 and moves the rest up by one: PublicKeyUrl is 3 here but 2 in the
// older claim. The two layouts cannot stand in for each other.
VANT_CLASS(SocialAuthenticationClaimGameCenter2020, "Vantor.Core.Message",
    Base(SocialAuthenticationClaimBase), TypeCode(7),
    Member(2, GamePlayerId, Hide),
    Member(3, PublicKeyUrl, Hide),
    Member(4, Timestamp, Hide),
    Member(5, Signature, Hide),
    Member(6, Salt, Hide),
    Member(7, BundleId, Hide));

VANT_CLASS(SocialAuthenticationClaimZelvaroId, "Vantor.Core.Message",
    Base(SocialAuthenticationClaimBase), TypeCode(8),
    Member(2, ZvidToken, Hide));

} // namespace Vantor
