// What an outside sign-in gave the client, packed for the server to validate; the client checks none of it. The proofs
// are secrets and are hidden from the printer. A claim's type code is not its platform's number.
#pragma once

#include "sdk/model/player/authentication.h"

namespace Vantor {

// Pairs the identity a player claims with the proof that a derived type adds. Claims are passed
// around through this base, and the constructors accept null values without a check.
struct SocialAuthenticationClaimBase {
    virtual ~SocialAuthenticationClaimBase() = default;

    SocialAuthenticationClaimBase() = default;
    explicit SocialAuthenticationClaimBase(Nullable<std::string> claimedUserId)
        : ClaimedUserId(std::move(claimedUserId)) {}

    // Only what the client says; it proves nothing until the server has validated the proof beside
    // it.
    Nullable<std::string> ClaimedUserId;

    // Answered by the concrete type and not by a field, so a claim cannot name a platform other
    // than its own.
    virtual AuthenticationPlatform Platform() const = 0;
};
VANT_DECLARE(SocialAuthenticationClaimBase);

// The claim for the development platform, with the same shape as the real ones: a user id and one
// token.
struct SocialAuthenticationClaimDevelopment final : SocialAuthenticationClaimBase {
    SocialAuthenticationClaimDevelopment() = default;
    SocialAuthenticationClaimDevelopment(Nullable<std::string> claimedUserId, Nullable<std::string> authToken)
        : SocialAuthenticationClaimBase(std::move(claimedUserId)), AuthToken(std::move(authToken)) {}

    Nullable<std::string> AuthToken;

    AuthenticationPlatform Platform() const override { return AuthenticationPlatform::Development; }
};
VANT_DECLARE(SocialAuthenticationClaimDevelopment);

// Has the same fields as the Google sign-in claim. Only the type keeps them apart, so choosing the
// wrong one reports the wrong platform.
struct SocialAuthenticationClaimGooglePlay final : SocialAuthenticationClaimBase {
    SocialAuthenticationClaimGooglePlay() = default;
    SocialAuthenticationClaimGooglePlay(Nullable<std::string> claimedUserId, Nullable<std::string> idToken)
        : SocialAuthenticationClaimBase(std::move(claimedUserId)), IdToken(std::move(idToken)) {}

    Nullable<std::string> IdToken;

    AuthenticationPlatform Platform() const override { return AuthenticationPlatform::GooglePlay; }
};
VANT_DECLARE(SocialAuthenticationClaimGooglePlay);

// Carries a signature instead of a token. Game Center signs the player id, bundle id, timestamp
// and salt together, and the URL leads to the key that verifies them. All the values must
// therefore come from the same sign-in; mixing two results makes the check fail.
struct SocialAuthenticationClaimGameCenter final : SocialAuthenticationClaimBase {
    SocialAuthenticationClaimGameCenter() = default;
    SocialAuthenticationClaimGameCenter(Nullable<std::string> claimedUserId, Nullable<std::string> publicKeyUrl,
                                        uint64_t timestamp, Nullable<std::string> signature, Nullable<std::string> salt,
                                        Nullable<std::string> bundleId)
        : SocialAuthenticationClaimBase(std::move(claimedUserId)),
          PublicKeyUrl(std::move(publicKeyUrl)),
          Timestamp(timestamp),
          Signature(std::move(signature)),
          Salt(std::move(salt)),
          BundleId(std::move(bundleId)) {}

    Nullable<std::string> PublicKeyUrl;
    // Part of the signed data, so it must be passed on exactly as received, without rounding or a
    // change of unit.
    uint64_t Timestamp = 0;
    Nullable<std::string> Signature;
    Nullable<std::string> Salt;
    // Names the app that the signature was made for.
    Nullable<std::string> BundleId;

    AuthenticationPlatform Platform() const override { return AuthenticationPlatform::GameCenter; }
};
VANT_DECLARE(SocialAuthenticationClaimGameCenter);

// Type code 4, against 2 for Google Play, although both hold an ID token.
struct SocialAuthenticationClaimGoogleSignIn final : SocialAuthenticationClaimBase {
    SocialAuthenticationClaimGoogleSignIn() = default;
    SocialAuthenticationClaimGoogleSignIn(Nullable<std::string> claimedUserId, Nullable<std::string> idToken)
        : SocialAuthenticationClaimBase(std::move(claimedUserId)), IdToken(std::move(idToken)) {}

    Nullable<std::string> IdToken;

    AuthenticationPlatform Platform() const override { return AuthenticationPlatform::GoogleSignIn; }
};
VANT_DECLARE(SocialAuthenticationClaimGoogleSignIn);

// The identity token is the whole proof; the user id is sent beside it as a claim to compare.
struct SocialAuthenticationClaimSignInWithApple final : SocialAuthenticationClaimBase {
    SocialAuthenticationClaimSignInWithApple() = default;
    SocialAuthenticationClaimSignInWithApple(Nullable<std::string> claimedUserId, Nullable<std::string> identityToken)
        : SocialAuthenticationClaimBase(std::move(claimedUserId)), IdentityToken(std::move(identityToken)) {}

    Nullable<std::string> IdentityToken;

    AuthenticationPlatform Platform() const override { return AuthenticationPlatform::SignInWithApple; }
};
VANT_DECLARE(SocialAuthenticationClaimSignInWithApple);

// One field serves two kinds of token, and nothing in the claim says which it holds. The server
// has to tell from the token itself.
struct SocialAuthenticationClaimFacebookLogin final : SocialAuthenticationClaimBase {
    SocialAuthenticationClaimFacebookLogin() = default;
    SocialAuthenticationClaimFacebookLogin(Nullable<std::string> claimedUserId,
                                           Nullable<std::string> accessTokenOrOIDCToken)
        : SocialAuthenticationClaimBase(std::move(claimedUserId)),
          AccessTokenOrOIDCToken(std::move(accessTokenOrOIDCToken)) {}

    Nullable<std::string> AccessTokenOrOIDCToken;

    AuthenticationPlatform Platform() const override { return AuthenticationPlatform::FacebookLogin; }
};
VANT_DECLARE(SocialAuthenticationClaimFacebookLogin);

// The newer form of the Game Center claim, with its own platform value. It carries a second id
// beside the claimed one, and the signature fields work as in the older claim.
struct SocialAuthenticationClaimGameCenter2020 final : SocialAuthenticationClaimBase {
    SocialAuthenticationClaimGameCenter2020() = default;
    SocialAuthenticationClaimGameCenter2020(Nullable<std::string> claimedUserId, Nullable<std::string> gamePlayerId,
                                            Nullable<std::string> publicKeyUrl, uint64_t timestamp,
                                            Nullable<std::string> signature, Nullable<std::string> salt,
                                            Nullable<std::string> bundleId)
        : SocialAuthenticationClaimBase(std::move(claimedUserId)),
          GamePlayerId(std::move(gamePlayerId)),
          PublicKeyUrl(std::move(publicKeyUrl)),
          Timestamp(timestamp),
          Signature(std::move(signature)),
          Salt(std::move(salt)),
          BundleId(std::move(bundleId)) {}

    // Kept apart from ClaimedUserId; the constructor takes the two ids next to each other and both
    // are strings, so swapping them would still compile.
    Nullable<std::string> GamePlayerId;
    Nullable<std::string> PublicKeyUrl;
    uint64_t Timestamp = 0;
    Nullable<std::string> Signature;
    Nullable<std::string> Salt;
    Nullable<std::string> BundleId;

    AuthenticationPlatform Platform() const override { return AuthenticationPlatform::GameCenter2020; }
};
VANT_DECLARE(SocialAuthenticationClaimGameCenter2020);

// The one claim whose constructor takes no user id from the caller, so the server has to learn the
// account from the token.
struct SocialAuthenticationClaimZelvaroId final : SocialAuthenticationClaimBase {
    SocialAuthenticationClaimZelvaroId() = default;
    // Explicit, so that a plain string is not turned into a claim by accident.
    explicit SocialAuthenticationClaimZelvaroId(Nullable<std::string> zvidToken)
        : SocialAuthenticationClaimBase(""), ZvidToken(std::move(zvidToken)) {}

    Nullable<std::string> ZvidToken;

    AuthenticationPlatform Platform() const override { return AuthenticationPlatform::ZelvaroId; }
};
VANT_DECLARE(SocialAuthenticationClaimZelvaroId);

} // namespace Vantor
