// The SDK's ready-made client, for a game that has none of its own: it starts the SDK, turns each session start into a
// running player, and tells the game's delegates when a session begins or is lost. For the main thread.
#pragma once

#include "sdk/connection/integration/vantor_client_options.h"

namespace Vantor {

class ConfigArchive;
struct SocialAuthenticateResult;

namespace DefaultIntegration {
namespace VantorClient {

void Initialize(VantorClientOptions options);
void Deinitialize();

// The functions of this group throw `InvalidOperationException` unless the client is initialized.
/// Also after an error.
void Connect();
/// Once a frame.
void Update();
void ClearSessionState();
/// At once if there is a session.
void EnqueueFuncToExecuteDuringSession(std::function<void()> func);
/// Moves an offline session to another config, for trying out content. A failure is logged.
void OnSharedGameConfigUpdated(const ConfigArchive& newArchive);
void OnSocialAuthenticateResult(const SocialAuthenticateResult& result);
void OnFirebaseTokenReceived(const std::string& token);
Shared<IPlayerClientContext> DefaultCreatePlayerContext(Shared<IPlayerModelBase> model, int32_t currentOperation,
                                                        EntityId playerId, int32_t logicVersion, VantTime now);

// Null outside a session.
IPlayerClientContext* PlayerContext();
IPlayerModelBase* PlayerModel();

using VantorSDK::ActiveLanguage;
using VantorSDK::Connection;
using VantorSDK::MessageDispatcher;
using VantorSDK::NetworkDiagnosticsManager;

std::string ClientBuildVersion();
// "unavailable" until the server has told.
std::string BackendBuildVersion();
std::string ConfigVersion();

} // namespace VantorClient

namespace SocialAuthManager {

/// Asks the server to tie a sign-in to the player. The answer goes to the social authentication delegate.
void StartValidation(Shared<const SocialAuthenticationClaimBase> claim);
void ResolveConflict(AuthenticationPlatform platform, bool useOther);

} // namespace SocialAuthManager
} // namespace DefaultIntegration
} // namespace Vantor
