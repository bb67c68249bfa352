// One run of a `VantorConnection`, from `Connect` until it is closed or gives up. It is a chain of phases, each a
// routine that is stepped on the main thread and names its successor:
//
//     Begin ─▶ AwaitSession ─▶ RunSession ─────────────────────────────▶ (end)
//               ▲  │   │            │
//               │  │   └▶ ReportSessionStartFailure ─▶ GiveUp ─▶ (end)
//               │  ▼                │                    ▲
//               │  HandleConnectFailure ─────────────────┘
//               │  ▼                ▼
//               └─ WaitToReconnect ◀┘
#pragma once

#include "sdk/connection/diagnostics/network_probe.h"
#include "sdk/connection/diagnostics/server_status_hint.h"
#include "sdk/connection/supervisor/login_diagnostics_relay.h"
#include "sdk/connection/supervisor/online_transport_factory.h"
#include "sdk/connection/supervisor/session_resource_tracker.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/connection/transport/transport_qos_monitor.h"
#include "sdk/core/collections/generator.h"

namespace Vantor {

struct ConnectedToServer;

class SupervisionLoop {
public:
    enum class Marker { UpdateComplete = 0, HandleMessagesAndCallAgain = 1 };

    explicit SupervisionLoop(VantorConnection& owner);
    SupervisionLoop(const SupervisionLoop&) = delete;
    SupervisionLoop& operator=(const SupervisionLoop&) = delete;

    /// Runs up to the next wait. None once the loop has finished, which an exception out of a step also makes it.
    std::optional<Marker> Step();
    bool IsBeingStepped() const { return _isBeingStepped; }
    /// The messages that are ready for the game.
    std::vector<MessagePtr> TakeReleasedMessages() { return std::exchange(_releasedMessages, {}); }

    /// Ends the loop wherever it is waiting.
    void Stop(bool flushEnqueuedMessages);

    /// Null between attempts.
    ServerConnection* CurrentServerConnection() const { return _serverConnection.get(); }
    void PublishLoginDiagnostics();

private:
    using Steps = Generator<Marker>;
    using Phase = Steps (SupervisionLoop::*)();

    /// What starts afresh with each server connection. Times are on the scheduler's clock.
    struct Attempt {
        VantDuration StartedAt;
        /// What the latest request for a session said.
        ClientAppPauseStatus AnnouncedPauseStatus = ClientAppPauseStatus::Running;
        std::optional<VantDuration> SessionInitRequestTimeoutAt;
        bool IsConnected = false;
        bool IsLoggedIn = false;
        /// The status check has been seen to end.
        bool ServerStatusHintHandled = false;
        TransportQosMonitor QosMonitor;
        /// Held back until the session has started, and lost if it never does.
        std::vector<MessagePtr> DelayedLoginMessages;
        TransportErrorPtr ConnectionError;
        Task<NetworkDiagnosticReport> NetworkDiagnostics;
    };

    /// After each resumption a ping shows that messages get through both ways again.
    struct ResumptionPings {
        int32_t LastSentId = 0;
        int32_t LastAnsweredId = 0;
        VantDuration LastSentAt;
        int32_t LastReportedId = 0;
        int32_t NumIncidentsReported = 0;

        bool IsUnanswered() const { return LastAnsweredId != LastSentId; }
    };

    // The frame of it all: supervision_loop.cpp.
    Steps Run();
    Steps Begin();
    void GoTo(Phase next) { _nextPhase = next; }
    void FailWith(Shared<ConnectionState> error, Phase next);
    void StartAttempt();
    ServerConnection::Setup MakeSetup();
    /// Also updates the attempt's error and health, and the statistics.
    std::vector<MessagePtr> ReceiveMessages();
    void DisposeServerConnection();
    void End();
    VantDuration Uptime() const { return _scheduler.Uptime(); }
    ClientAppPauseStatus CurrentPauseStatus() const;

    // Until the session starts: supervision_loop_login.cpp.
    Steps AwaitSession();
    /// These give the error that keeps the session from starting, or null.
    Shared<ConnectionState> HandleLoginMessage(const MessagePtr& message);
    Shared<ConnectionState> HandleLoginInfo(const TransportInfoPtr& info);
    Shared<ConnectionState> HandleSessionStart(const SessionProtocol::SessionStartSuccess& sessionStart);
    Shared<ConnectionState> CheckSessionStartProgress();
    void HandleHandshake(const ConnectedToServer& connected);

    // The session: supervision_loop_session.cpp.
    Steps RunSession();
    void AnnounceSessionStart();
    void HandleSessionMessage(const MessagePtr& message);
    void HandleSessionError();
    void PublishMaintenanceSchedule();
    void ReportSlowPong();

    // When an attempt fails: supervision_loop_failure.cpp.
    Steps HandleConnectFailure();
    Steps WaitToReconnect();
    Steps ReportSessionStartFailure();
    Steps GiveUp();
    void FollowRedirect(const Nullable<ServerEndpoint>& endpoint);
    void RetryOrGiveUp(Shared<ConnectionState> error);
    Shared<ConnectionState> TranslateConnectionError() const;
    Shared<ConnectionState> TranslateConnectionErrorForUser(Shared<ConnectionState> defaultResult) const;
    void EnsureStatusCheck();
    void EnsureStatusCheckFor(const ConnectionState& error);
    void EnsureNetworkDiagnostics();
    /// Whether the status check, which must have ended, announces maintenance. If so, that becomes the state.
    bool TryEnterMaintenanceFromHint();
    void EnterMaintenance(VantTime startAt, Nullable<VantTime> estimatedOverAt);

    VantorConnection& _owner;
    const ConnectionServices& _services;
    const ConnectionConfig& _config;
    Scheduler& _scheduler;
    const LogChannel& _log;

    Phase _nextPhase = &SupervisionLoop::Begin;
    bool _isBeingStepped = false;
    bool _hasEnded = false;
    /// Of the downloads.
    const CancellationSource _cancellation;
    std::vector<MessagePtr> _releasedMessages;

    std::shared_ptr<ServerConnection> _serverConnection;
    const std::shared_ptr<TransportSeries> _transportSeries;
    const std::shared_ptr<LoginDiagnosticsRelay> _loginDiagnostics = std::make_shared<LoginDiagnosticsRelay>();
    Attempt _attempt;
    SessionResourceTracker _resources;
    /// Before the first session, or since the latest one.
    int32_t _numFailedAttempts = 0;
    bool _hasHadSession = false;
    /// The error that is about to end the loop.
    Shared<ConnectionState> _finalError;

    VantTime _latestMessagesTimestamp;
    Nullable<ScheduledMaintenanceMode> _scheduledMaintenance;
    Handshake::ConnectionOptions _connectionOptions;
    SessionToken _sessionToken;
    ResumptionPings _pings;

    Task<ServerStatusHint> _statusCheck;
    const std::shared_ptr<NetworkProbeResultBox> _networkProbeResult = std::make_shared<NetworkProbeResultBox>();
    const CancellationSource _networkProbeCancellation;

    Steps _steps = Run();
};

} // namespace Vantor
