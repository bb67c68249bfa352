// What a game gives the SDK's default client, and the callbacks by which it hears from it.
#pragma once

#include "sdk/connection/integration/default_delegates.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/model/client/player_client_context.h"
#include "sdk/model/player/authentication.h"

namespace Vantor {

class AnalyticsEventBase;
class IModel;
struct AnalyticsEventSpec;
struct ConnectionLostEvent;

class IVantorLifecycleDelegate {
public:
    virtual ~IVantorLifecycleDelegate() = default;

    virtual void OnSessionStarted() = 0;
    virtual void OnSessionLost(const ConnectionLostEvent& connectionLost) = 0;
    virtual void OnFailedToStartSession(const ConnectionLostEvent& connectionLost) = 0;
};

class IVantorClientAnalyticsDelegate {
public:
    virtual ~IVantorClientAnalyticsDelegate() = default;

    /// The model is null for an event of the client's own. What this throws is logged.
    virtual void OnAnalyticsEvent(const AnalyticsEventSpec& eventSpec, const AnalyticsEventBase& payload,
                                  const IModel* model) = 0;
};

class IVantorClientSocialAuthenticationDelegate {
public:
    virtual ~IVantorClientSocialAuthenticationDelegate() = default;

    virtual void OnSocialAuthenticationSuccess(AuthenticationPlatform platform, const std::string& platformUserId) = 0;
    virtual void OnSocialAuthenticationFailure(AuthenticationPlatform platform, const std::string& platformUserId) = 0;
    /// The sign-in belongs to another player; answer with `SocialAuthManager::ResolveConflict`.
    virtual void OnSocialAuthenticationConflict(AuthenticationPlatform platform, const std::string& platformUserId,
                                                Shared<IPlayerModelBase> conflictingPlayer) = 0;
};

class IVantorClientGameConfigDelegate {
public:
    virtual ~IVantorClientGameConfigDelegate() = default;

    virtual void OnSharedGameConfigUpdated(const Shared<const ISharedGameConfig>& newSharedGameConfig) = 0;
};

struct VantorConnectionOptions {
    /// Offline by default.
    Vantor::ServerEndpoint ServerEndpoint;
    Vantor::ConnectionConfig ConnectionConfig;
    std::shared_ptr<IVantorClientConnectionDelegate> ConnectionDelegate;
};

struct VantorLoggingOptions {
    LogLevel DefaultLogLevel = LogLevel::Debug;
    EngineLogger::LevelOverrides LogLevelOverrides;
};

struct VantorAppInfoOptions {
    /// By default, the platform's application version.
    Nullable<Vantor::BuildVersion> BuildVersion;
};

struct VantorIAPOptions {
    /// For the game's own store code; the client does not read it.
    bool EnableIAPManager = false;
};

struct VantorDebuggingOptions {
    bool EnablePlayerConsistencyChecks = false;
    ChecksumGranularity PlayerChecksumGranularity = ChecksumGranularity::PerActionSingleTickPerFrame;
};

using VantorClientCreatePlayerContextFunc = std::function<Shared<IPlayerClientContext>(
    Shared<IPlayerModelBase> model, int32_t currentOperation, EntityId playerId, int32_t logicVersion, VantTime now)>;

/// Only the game and the services are required. The delegates that are not owned must live until `Deinitialize`.
struct VantorClientOptions {
    GameDeclarations Game;
    VantorServices Services;

    bool AutoCreateVantorSDKBehavior = false;
    Ptr<IVantorLifecycleDelegate> LifecycleDelegate;
    VantorConnectionOptions ConnectionOptions;
    VantorOfflineOptions OfflineOptions;
    VantorLoggingOptions LoggingOptions;
    VantorAppInfoOptions AppInfoOptions;
    VantorIAPOptions IAPOptions;
    VantorDebuggingOptions DebuggingOptions;
    std::shared_ptr<IVantorClientLocalizationDelegate> LocalizationDelegate;
    Ptr<IVantorClientAnalyticsDelegate> AnalyticsDelegate;
    Ptr<IVantorClientSocialAuthenticationDelegate> SocialAuthenticationDelegate;
    Ptr<IVantorClientGameConfigDelegate> GameConfigDelegate;
    VantorClientCreatePlayerContextFunc CreatePlayerContext;
};

} // namespace Vantor
