// The game's connection to its server. It connects, tries again, fetches what the server demands for a session, stores
// the credentials and dispatches the messages, and sums all of that up in one state that the game looks at every frame.
//
// For the main thread only. The work itself is done by a `SupervisionLoop`, which lasts from `Connect` to `Close`.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "sdk/config/patches/game_config_specialization.h"
#include "sdk/connection/credentials/credentials_store.h"
#include "sdk/connection/session/server_connection.h"
#include "sdk/connection/supervisor/connection_config.h"
#include "sdk/connection/supervisor/connection_delegate.h"
#include "sdk/connection/supervisor/connection_errors.h"
#include "sdk/connection/supervisor/connection_game_config_info.h"
#include "sdk/connection/supervisor/connection_services.h"

namespace Vantor {

class LogHandlerForwardingBuffer;
class SupervisionLoop;
struct ConfigDownloader;
struct IncidentNetworkError;

class VantorConnection {
public:
    /// Calls the delegate's `Init` and loads the credentials. The delegate and the hook must outlive the connection.
    VantorConnection(ConnectionServices services, ServerEndpoint initialEndpoint, ConnectionConfig config,
                     IVantorConnectionDelegate& delegate, IVantorConnectionSDKHook& sdkHook,
                     VantorOfflineOptions offlineOptions = {});
    VantorConnection(const VantorConnection&) = delete;
    VantorConnection& operator=(const VantorConnection&) = delete;
    ~VantorConnection();

    ConnectionConfig Config;

    /// Never null.
    ConnectionStatePtr State() const { return _state; }
    ConnectionStatus Status() const { return _state->Status(); }
    const ConnectionStatistics& Statistics() const { return _statistics; }
    IVantorConnectionDelegate& Delegate() const { return _delegate; }
    /// A redirect replaces it.
    const ServerEndpoint& Endpoint() const { return _endpoint; }
    const Nullable<std::string>& LatestTlsPeerDescription() const { return _latestTlsPeerDescription; }
    const Nullable<ConnectionGameConfigInfo>& LatestGameConfigInfo() const { return _latestGameConfigInfo; }
    const Nullable<std::string>& LatestServerVersion() const { return _latestServerVersion; }

    /// Throws `InvalidOperationException` unless the connection is new or has been closed. An error does not close it.
    void Connect();

    // A message listener may call these three; a callback from within a step of the connection may not. Flushing blocks
    // for `CloseFlushTimeout` at most. A running session ends with a `DisconnectedFromServer`, which `Reconnect`
    // dispatches at once and the others at the next update.
    void Close(bool flushEnqueuedMessages);
    void CloseWithError(bool flushEnqueuedMessages, ConnectionStatePtr error);
    void Reconnect(bool flushEnqueuedMessages);
    /// The next connection registers as a new device. What is stored is `CredentialsStore`'s to clear.
    void ForgetCredentials() { _credentials = {}; }

    /// Messages wait, in order, for as long as this is set. Closing and connecting clear it.
    void SuspendMessageProcessing(bool isSuspended) { _messageDispatchSuspended = isSuspended; }

    /// False without a session.
    bool SendToServer(const MessagePtr& message);
    /// No task without a session.
    Task<> TryEnqueueTransportWriteFence();

    /// Builds a player's config outside a session, from the cache or the CDN.
    Task<Shared<const ISharedGameConfig>> GetSpecializedGameConfigAsync(ContentHash configVersion,
                                                                        ContentHash patchesVersion,
                                                                        GameConfigSpecializationKey key,
                                                                        CancellationToken token = {}) const;

    // For the SDK's runtime. What a callback of the delegate throws leaves the update, and ends all further stepping.
    void InternalUpdate();
    void InternalOnApplicationPause(VantDuration pauseTerminationDelay);
    void InternalOnApplicationResume();

    /// None unless a pause has ended in this frame.
    std::optional<VantDuration> JustEndedPauseDuration() const;
    bool ShouldEndSessionDueToRecentPause() const;
    bool ShouldMaskSimpleErrorDueToRecentPause() const;

    /// What to probe in order to find out why this endpoint cannot be reached; none offline.
    std::optional<DiagnosticTargets> TryGetDiagnosticTargets() const;
    IncidentNetworkError DescribeForIncident(const ConnectionState& error) const;

    // These give none between attempts.
    std::optional<ServerConnection::DebugInfo> ServerConnectionDebugInformation() const;
    Nullable<LoginSessionDebugDiagnostics> TryGetLoginSessionDebugDiagnostics() const;
    Nullable<LoginServerConnectionDebugDiagnostics> TryGetLoginServerConnectionDebugDiagnostics() const;
    Nullable<LoginTransportDebugDiagnostics> TryGetLoginTransportDebugDiagnostics() const;

private:
    friend class SupervisionLoop;

    enum class DisconnectNotice { AtOnce, AtNextUpdate };

    void CloseWithState(bool flushEnqueuedMessages, ConnectionStatePtr newState, DisconnectNotice notice);
    void UpdateSupervisor();
    void DispatchSuspendedMessages();

    void LoadCredentials();
    /// False when they could not be stored.
    bool HandleCredentialsChanged(const LoginCredentialsChangedInfo& update);
    ConfigDownloader Downloader() const;
    ServerConnection* CurrentServerConnection() const;

    const ConnectionServices _services;
    IVantorConnectionDelegate& _delegate;
    IVantorConnectionSDKHook& _sdkHook;
    const VantorOfflineOptions _offlineOptions;
    const LogChannel _log;
    const std::shared_ptr<LogHandlerForwardingBuffer> _logForwardingBuffer;
    /// For whatever logs from another thread.
    const LogChannel _logForwardingChannel;

    ConnectionStatePtr _state;
    ConnectionStatistics _statistics;
    ServerEndpoint _endpoint;
    VantorCdnAddress _cdnAddress;
    Nullable<std::string> _latestTlsPeerDescription;
    Nullable<ConnectionGameConfigInfo> _latestGameConfigInfo;
    Nullable<std::string> _latestServerVersion;

    DeviceCredentials _credentials;
    bool _credentialsPendingIOError = false;

    bool _messageDispatchSuspended = false;
    std::deque<MessagePtr> _suspendedDispatchMessages;
    /// Shared only so that an update can tell whether a listener has ended the loop that it was stepping.
    std::shared_ptr<SupervisionLoop> _supervisionLoop;
};

} // namespace Vantor
