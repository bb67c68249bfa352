/*
 * Sends a sign-in claim to the server through the session's message dispatcher and hands the
 * answer to SocialSignIn. StartValidation logs the claim and starts a coroutine that waits for the
 * reply; ResolveConflict sends the player's choice as a message with no reply awaited. Without a
 * dispatcher neither sends anything.
 */
#include "client/account/sign_in/social_auth_manager.h"

#include "client/app/session/social_sign_in.h"
#include "client/app/session/vantor_client.h"
#include "sdk/connection/messages/social_authentication_claims.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/core/async/task.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/type_info.h"

namespace Client {

using namespace Vantor;

namespace {

LogChannel SocialLog() {
    return VantorSDK::Logs().CreateChannel("social");
}

// The claim is taken by value so that the coroutine frame has its own pointer, not a reference to
// a parameter that is gone once StartValidation returns.
Task<> ValidateAsync(Shared<const SocialAuthenticationClaimBase> claim) {
    const Ptr<MessageDispatcher> dispatcher = VantorClient::MessageDispatcher();
    if (!dispatcher) co_return;

    Shared<const SocialAuthenticateResult> result;
    try {
        result = co_await dispatcher->SendRequestAsync<SocialAuthenticateResult>(
            MakeShared<SocialAuthenticateRequest>(std::move(claim)));
    } catch (const std::exception& error) {
        SocialLog().Warning("Social authentication request failed: {Error}", std::string(error.what()));
        co_return;
    }
    // The player model is looked up after the await, since the session may have changed meanwhile;
    // without one the result is dropped.
    if (!result || !VantorClient::PlayerModel()) co_return;
    SocialSignIn::Instance().OnSocialAuthenticateResult(*result);
}

} // namespace

void SocialAuthManager::StartValidation(Shared<const SocialAuthenticationClaimBase> claim) {
    if (!claim) throw ArgumentNullException("claim");

    // Logging has to come before the next statement, which moves the claim away.
    SocialLog().Info("Starting validation of {ClaimType}: platform={Platform}, claimedUserId={ClaimedUserId}",
                     DynamicTypeOf(*claim).Name, claim->Platform(), claim->ClaimedUserId);
    ValidateAsync(std::move(claim));
}

void SocialAuthManager::ResolveConflict(AuthenticationPlatform platform, bool useOther) {
    SocialLog().Debug("Resolving social authentication conflict for {Platform}: useOther={UseOther}", platform,
                      useOther);
    if (const Ptr<MessageDispatcher> dispatcher = VantorClient::MessageDispatcher()) {
        dispatcher->SendMessage(MakeShared<SocialAuthenticateResolveConflict>(platform, useOther));
    }
}

} // namespace Client
