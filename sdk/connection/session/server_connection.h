// The client's side of one logical connection to the game server, from the first connect until an error ends it. It
// logs in, starts a session and resumes that session on a new transport whenever one breaks. All that it receives
// reaches its owner through one queue, which the owner drains once a frame.
//
// It keeps working while the main thread is suspended, so it runs on whichever thread its transport and timers call
// it. One lock guards all of its state, and the callbacks of `Setup` run under that lock: they may call back into the
// connection, but must not wait for a thread that does.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/connection/session/commit_id_check_rule.h"
#include "sdk/connection/session/session_errors.h"
#include "sdk/connection/session/session_infos.h"
#include "sdk/connection/session/session_util.h"
#include "sdk/connection/transport/login_credentials.h"
#include "sdk/connection/transport/message_transport.h"
#include "sdk/core/async/scheduler.h"
#include "sdk/core/core_options.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

class ServerConnection final : public std::enable_shared_from_this<ServerConnection> {
public:
    struct Config {
        VantDuration SessionResumptionAttemptMaxDuration = VantDuration::FromSeconds(20);
        VantDuration SessionResumptionAttemptConnectionInterval = VantDuration::FromSeconds(2);
        VantDuration ConnectTimeout;
        ClientServerCommitIdCheckRule CommitIdCheckRule = ClientServerCommitIdCheckRule::Disabled;
        Nullable<std::string> DeviceModel;
        Shared<const Handshake::ILoginRequestGamePayload> LoginGamePayload;
        Shared<const SessionProtocol::ISessionStartRequestGamePayload> SessionStartGamePayload;
    };

    /// The time-out, when given, is a limit below the configured one.
    using CreateTransportFn = std::function<std::shared_ptr<MessageTransport>(
        const ServerGateway& gateway, std::optional<VantDuration> maxConnectTimeout)>;

    struct Setup {
        LogChannel Log;
        ServerConnection::Config Config;
        ServerEndpoint Endpoint;
        CreateTransportFn CreateTransport;
        Vantor::BuildVersion BuildVersion;
        VantVersionRange SupportedLogicVersions;
        uint32_t FullProtocolHash = 0;
        LoginCredentials Credentials;
        SessionProtocol::SessionResourceProposal ResourceProposal;
        ClientAppPauseStatus PauseStatus = ClientAppPauseStatus::Running;
        std::function<PlayerTimeZoneInfo()> GetTimeZoneInfo;
        std::function<LoginDebugDiagnostics(bool isSessionResumption)> GetDebugDiagnostics;
        /// Optional. Returns true for a message that it has consumed, which is then not queued.
        std::function<bool(const MessagePtr&)> EarlyMessageFilter;
        bool EnableWatchdog = false;
        /// Optional. Called when a stuck transport has been replaced.
        std::function<void()> ReportWatchdogViolation;
        int32_t InitialGatewayAnomalyCount = 0;
    };

    /// Both are measured from the creation of the current transport.
    struct Stats {
        VantDuration DurationToConnected;
        VantDuration DurationToLoginSuccess;
    };

    struct SessionResumptionAttempt {
        TransportErrorPtr PreviousTransportError;
        VantTime StartTime;
        int32_t NumConnectionAttempts = 0;
    };

    struct DebugInfo {
        std::optional<ServerConnection::SessionResumptionAttempt> SessionResumptionAttempt;
        /// While there is a transport.
        std::optional<VantTime> ConnectionStartTime;
    };

    /// Starts connecting at once.
    static std::shared_ptr<ServerConnection> Create(Scheduler& scheduler, Setup setup);
    ~ServerConnection();

    /// Checks the watchdogs and moves what has arrived to `messages`. Once the connection has ended, every call returns
    /// the error that ended it.
    TransportErrorPtr ReceiveMessages(std::vector<MessagePtr>& messages);

    /// False without a session. While the session is being resumed the message is kept, and sent afterwards. Throws
    /// `InvalidOperationException`, with nothing recorded, for a message that is too large for a packet.
    bool EnqueueSendMessage(const MessagePtr& message);

    void RetrySessionStart(SessionProtocol::SessionResourceProposal proposal, ClientAppPauseStatus pauseStatus);
    /// False without a transport.
    bool AbortSessionStart(const Shared<const SessionProtocol::SessionStartAbortReasonTrailer>& reasonTrailer);

    /// Closes once all that is queued has been written. Gives the error that ended the connection; null if it was
    /// disposed first.
    Task<TransportErrorPtr> EnqueueCloseAsync();
    /// No task outside a running session.
    Task<> TryEnqueueTransportWriteFence();

    /// Closes the connection if the pause lasts longer than this.
    void OnApplicationPause(VantDuration maxPauseDuration);
    void OnApplicationResume();

    /// Ends the connection without queueing anything.
    void Dispose();

    bool IsLoggedIn() const;
    Stats Statistics() const;
    ServerGateway CurrentGateway() const;
    DebugInfo DebugInformation() const;
    Nullable<LoginSessionDebugDiagnostics> TryGetLoginSessionDebugDiagnostics() const;
    LoginServerConnectionDebugDiagnostics GetLoginServerConnectionDebugDiagnostics() const;
    LoginTransportDebugDiagnostics GetLoginTransportDebugDebugDiagnostics() const;

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    enum class ServerHandshakePhase {
        NotConnected,
        WaitingForLoginCompletion,
        WaitingForSessionHandshakeCompletion,
        InSession,
        Error,
    };

    struct SessionState {
        SessionParticipantState SessionParticipant;
        std::optional<SessionResumptionAttempt> CurrentResumptionAttempt;
        /// On the scheduler's clock, like every other private time here: the wall clock can jump.
        VantDuration ResumptionStartedAt;
    };

    struct Deadline {
        VantDuration At;
        VantDuration LastDuration;
    };

    ServerConnection(Scheduler& scheduler, Setup setup);

    // The transport and the queue: server_connection.cpp.
    void SetupTransport(std::optional<VantDuration> maxConnectTimeout);
    void DisposeTransport();
    void SendDirectly(const MessagePtr& message);
    void EnqueueInfo(TransportInfoPtr info);
    void HandleOnReceive(const MessagePtr& message);
    void HandleOnInfo(const TransportInfoPtr& info);
    void HandleOnError(const TransportErrorPtr& error);
    void TerminateWithError(const TransportErrorPtr& error);
    void TerminateWithUnexpectedMessage(std::string_view logFormat, const VantMessage& message);
    void Release(const TransportErrorPtr& outcome);
    Subscription StartTimer(VantDuration delay, std::function<void(ServerConnection&)> work);

    template <class Error, class... Args>
    void Terminate(Args&&... args) {
        TerminateWithError(MakeShared<Error>(std::forward<Args>(args)...));
    }

    // Logging in: server_connection_login.cpp.
    void HandleOnConnect(const Handshake::ServerHello& hello, const TransportHandshakeReport& report);
    bool CheckServerHello(const Handshake::ServerHello& hello);
    MessagePtr MakeLoginRequest() const;
    void HandleLoginMessage(const VantMessage& message);
    void HandleLoginResponse(const Handshake::LoginResponse& response);
    void CorrectDeviceCredentials(const Handshake::LoginResponse& response);
    void CorrectSocialCredentials(const Handshake::LoginResponse& response);
    void AdoptCreatedCredentials(const Handshake::LoginResponse& response);
    void ReportCredentials(LoginCredentialsChangedInfo::ChangeType change);
    void HandleLogicVersionMismatch(const Nullable<VantVersionRange>& accepted);
    void HandleRedirect(const Nullable<ServerEndpoint>& endpoint);

    // The session: server_connection_session.cpp.
    void SendSessionStartRequest();
    void HandleSessionHandshakeMessage(const VantMessage& message);
    void HandleSessionStartSuccess(const SessionProtocol::SessionStartSuccess& success);
    void HandleSessionStartFailure(const SessionProtocol::SessionStartFailure& failure);
    void HandleSessionResumeSuccess(const SessionProtocol::SessionResumeSuccess& success);
    void HandleSessionMessage(const VantMessage& message);

    // Resuming, watchdogs, pausing and closing: server_connection_recovery.cpp.
    bool TryStartResetupTransportForSessionResumption(const TransportErrorPtr& error);
    void StartResetupTransportForSessionResumption(const TransportErrorPtr& error, VantDuration remaining,
                                                   VantDuration delay);
    Deadline DeadlineIn(VantDuration duration) const;
    void Postpone(Deadline& deadline, VantDuration atLeast) const;
    void CheckWatchdogs();

    /// How long a connected transport may go without a sign of life.
    static constexpr VantDuration WatchdogPatience = VantDuration::FromSeconds(10);
    /// What a watchdog allows beyond the time that a step should take.
    static constexpr VantDuration WatchdogMargin = VantDuration::FromSeconds(5);

    Scheduler& _scheduler;
    const LogChannel _log;
    mutable std::recursive_mutex _mutex;
    /// The credentials, the proposal and the pause status in it are kept up to date.
    Setup _setup;

    std::shared_ptr<MessageTransport> _transport;
    Subscriptions _transportEvents;
    ServerGateway _currentGateway;
    VantTime _connectionStartTime;
    VantDuration _connectionStartedAt;

    ServerHandshakePhase _handshakePhase = ServerHandshakePhase::NotConnected;
    std::optional<SessionState> _currentSession;
    int32_t _currentSessionStartQueryId = 0;
    int32_t _numSuccessfulSessionResumes = 0;

    std::vector<MessagePtr> _incomingMessages;
    TransportErrorPtr _incomingError;
    TaskCompletionSource<TransportErrorPtr> _terminatingError;
    bool _closeEnqueued = false;

    Deadline _watchdog;
    /// Set while a new transport is awaited.
    std::optional<Deadline> _resetupDeadline;
    Subscription _resetupTimer;
    Subscription _pauseTerminationTimer;
    VantDuration _previousUpdateAt;

    Stats _statistics;
    LoginServerConnectionDebugDiagnostics _connDiagnostics;
    const std::shared_ptr<TransportCounters> _transportDiagnostics = std::make_shared<TransportCounters>();
};

} // namespace Vantor
