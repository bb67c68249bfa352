/*
 * Keeps one `DefaultClient` behind free functions and forwards calls to it. Functions that need
 * the client go through `Client()`, which throws if there is none, while the getters test the
 * pointer themselves and answer null or "unavailable". A social sign-in leaves as a request to the
 * server, and its answer comes back through the same forwarding functions. The pointer has no
 * lock, so the calls belong on one thread.
 */
#include "sdk/connection/integration/vantor_client.h"

#include "sdk/config/shared_game_config_base.h"
#include "sdk/connection/integration/default_client.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/model/client/client_player_model_journal.h"

namespace Vantor::DefaultIntegration {
namespace {

constexpr const char* Unavailable = "unavailable";

// Null before `Initialize` has finished and again after `Deinitialize`.
std::shared_ptr<DefaultClient> client;

/// Each call holds the client, since a delegate that it reaches may deinitialize it.
std::shared_ptr<DefaultClient> Client() {
    if (!client) throw InvalidOperationException("VantorClient has not been initialized");
    return client;
}

LogChannel SocialLog() {
    return VantorSDK::Logs().CreateChannel("social");
}

// Takes the claim by value, so the coroutine itself keeps it alive across the wait.
Task<> ValidateAsync(Shared<const SocialAuthenticationClaimBase> claim) {
    const auto result = co_await VantorSDK::MessageDispatcher().SendRequestAsync<SocialAuthenticateResult>(
        MakeShared<SocialAuthenticateRequest>(claim));
    // The client is looked up after the wait, so the answer goes to the client of that moment and
    // not to the one at the time of the request.
    VantorClient::OnSocialAuthenticateResult(*result);
}

} // namespace

namespace VantorClient {

void Initialize(VantorClientOptions options) {
    // Held in a local until `Start` returns. If `Start` throws, the half-started client is
    // destroyed and `client` stays as it was.
    auto started = std::make_shared<DefaultClient>(std::move(options));
    started->Start(Deinitialize);
    client = std::move(started);
}

void Deinitialize() {
    // The pointer is cleared after `Stop`, so code that `Stop` reaches can still call these
    // functions. Without a client this throws, as a second call in a row does.
    Client()->Stop();
    client = nullptr;
}

void Connect() {
    Client()->Connect();
}

void Update() {
    Client()->Update();
}

void ClearSessionState() {
    Client()->ClearSessionState();
}

void EnqueueFuncToExecuteDuringSession(std::function<void()> func) {
    Client()->EnqueueFuncToExecuteDuringSession(std::move(func));
}

void OnSharedGameConfigUpdated(const ConfigArchive& newArchive) {
    Client()->OnSharedGameConfigUpdated(newArchive);
}

void OnSocialAuthenticateResult(const SocialAuthenticateResult& result) {
    Client()->OnSocialAuthenticateResult(result);
}

void OnFirebaseTokenReceived(const std::string& token) {
    Client()->OnFirebaseTokenReceived(token);
}

Shared<IPlayerClientContext> DefaultCreatePlayerContext(Shared<IPlayerModelBase> model, int32_t currentOperation,
                                                        EntityId playerId, int32_t logicVersion, VantTime now) {
    return Client()->DefaultCreatePlayerContext(std::move(model), currentOperation, playerId, logicVersion, now);
}

IPlayerClientContext* PlayerContext() {
    return client ? client->PlayerContext() : nullptr;
}

IPlayerModelBase* PlayerModel() {
    // Points into the context's journal, so ask again for each use instead of keeping it across
    // sessions.
    return PlayerContext() ? &PlayerContext()->Journal().StagedModel() : nullptr;
}

std::string ClientBuildVersion() {
    return VantorSDK::BuildVersion().Version.OrEmpty();
}

std::string BackendBuildVersion() {
    return client ? Connection().LatestServerVersion().ValueOr(Unavailable) : Unavailable;
}

std::string ConfigVersion() {
    // The order of the tests matters: a client may exist without a config, and neither may be
    // dereferenced when null.
    return client && client->GameConfig() ? client->GameConfig()->ArchiveVersion().ToString() : Unavailable;
}

} // namespace VantorClient

void SocialAuthManager::StartValidation(Shared<const SocialAuthenticationClaimBase> claim) {
    // Thrown here, before the coroutine starts, so the caller gets the error directly; the log
    // call below also needs a claim.
    if (!claim) throw ArgumentNullException("claim");

    SocialLog().Info("Starting validation of {ClaimType}: platform={Platform}, claimedUserId={ClaimedUserId}",
                     DynamicTypeOf(*claim).Name, claim->Platform(), claim->ClaimedUserId);
    // The claim is moved only after the log has read it. The task is not awaited, so this returns
    // without the server's verdict.
    ValidateAsync(std::move(claim));
}

void SocialAuthManager::ResolveConflict(AuthenticationPlatform platform, bool useOther) {
    SocialLog().Debug("Resolving social authentication conflict for {Platform}: useOther={UseOther}", platform,
                      useOther);
    // A plain message, not a request: nothing here waits for an answer.
    VantorSDK::MessageDispatcher().SendMessage(MakeShared<SocialAuthenticateResolveConflict>(platform, useOther));
}

} // namespace Vantor::DefaultIntegration
