// The states in which a connection ends against the game's will. A game may derive errors of its own from either
// family and end the connection with them.
#pragma once

#include <exception>

#include "sdk/connection/diagnostics/network_diagnostic_report.h"
#include "sdk/connection/session/session_errors.h"
#include "sdk/connection/supervisor/connection_state.h"

namespace Vantor {

/// An error that the supervisor has had the network examined for, if it was the one that gave up.
struct IHasNetworkDiagnosticReport {
    virtual ~IHasNetworkDiagnosticReport() = default;

    Nullable<Vantor::NetworkDiagnosticReport> NetworkDiagnosticReport;
};

/// Connecting again may succeed.
struct TransientError : ConnectionState {
    struct Closed;
    struct Timeout;
    struct ClusterNotReady;
    struct ConfigFetchFailed;
    struct FailedToResumeSession;
    struct SessionForceTerminated;
    struct ProtocolError;
    struct SessionLostInBackground;
    struct AppTooLongSuspended;
    struct InternalWatchdogDeadlineExceeded;
    struct TlsError;
    struct ReconnectRequired;

    ConnectionStatus Status() const final { return ConnectionStatus::Error; }
};

/// The transport could not connect, or its stream has ended.
struct TransientError::Closed final : TransientError, IHasNetworkDiagnosticReport {
    VANT_CONNECTION_STATE_NAME(Closed)
};

struct TransientError::Timeout final : TransientError, IHasNetworkDiagnosticReport {
    VANT_NESTED_ENUM(TimeoutSource, ResourceFetch = 0, Connect = 1, Stream = 2);

    explicit Timeout(TimeoutSource source) : Source(source) {}
    VANT_CONNECTION_STATE_NAME(Timeout)
    PrintedMembers Members() const override;

    TimeoutSource Source;
};

struct TransientError::ClusterNotReady final : TransientError {
    VANT_NESTED_ENUM(ClusterStatus, ClusterStarting = 0, ClusterShuttingDown = 1);

    explicit ClusterNotReady(ClusterStatus reason) : Reason(reason) {}
    VANT_CONNECTION_STATE_NAME(ClusterNotReady)
    PrintedMembers Members() const override;

    ClusterStatus Reason;
};

/// A config or a language could not be downloaded, or not be put to use.
struct TransientError::ConfigFetchFailed final : TransientError {
    VANT_NESTED_ENUM(FailureSource, ResourceFetch = 0, Activation = 1);

    ConfigFetchFailed(std::exception_ptr exception, FailureSource source)
        : Exception(std::move(exception)), Source(source) {}
    VANT_CONNECTION_STATE_NAME(ConfigFetchFailed)
    PrintedMembers Members() const override;

    std::exception_ptr Exception;
    FailureSource Source;
};

struct TransientError::FailedToResumeSession final : TransientError {
    VANT_CONNECTION_STATE_NAME(FailedToResumeSession)
};

struct TransientError::SessionForceTerminated final : TransientError {
    explicit SessionForceTerminated(Shared<const SessionForceTerminateReason> reason) : Reason(std::move(reason)) {}
    VANT_CONNECTION_STATE_NAME(SessionForceTerminated)
    PrintedMembers Members() const override;

    /// A faulty server may send none.
    Shared<const SessionForceTerminateReason> Reason;
};

struct TransientError::ProtocolError final : TransientError {
    VANT_NESTED_ENUM(ErrorKind, UnexpectedLoginMessage = 0, MissingServerHello = 1, SessionStartFailed = 2, SessionProtocolError = 3);

    ProtocolError(ErrorKind kind, std::string message) : Kind(kind), Message(std::move(message)) {}
    VANT_CONNECTION_STATE_NAME(ProtocolError)
    PrintedMembers Members() const override;

    ErrorKind Kind;
    std::string Message;
};

/// The application was paused for longer than a session survives. That is nobody's fault: just connect again.
struct TransientError::SessionLostInBackground : TransientError {
    VANT_CONNECTION_STATE_NAME(SessionLostInBackground)
};

/// The same, found from the gap between two frames.
struct TransientError::AppTooLongSuspended final : SessionLostInBackground {
    VANT_CONNECTION_STATE_NAME(AppTooLongSuspended)
};

struct TransientError::InternalWatchdogDeadlineExceeded final : TransientError {
    explicit InternalWatchdogDeadlineExceeded(ConnectionInternalWatchdogType watchdogType)
        : WatchdogType(watchdogType) {}
    VANT_CONNECTION_STATE_NAME(InternalWatchdogDeadlineExceeded)
    PrintedMembers Members() const override;

    ConnectionInternalWatchdogType WatchdogType;
};

struct TransientError::TlsError final : TransientError {
    VANT_NESTED_ENUM(ErrorCode, Unknown = 0, NotAuthenticated = 1, FailureWhileAuthenticating = 2, NotEncrypted = 3);

    explicit TlsError(ErrorCode error) : Error(error) {}
    VANT_CONNECTION_STATE_NAME(TlsError)
    PrintedMembers Members() const override;

    ErrorCode Error;
};

/// The base of the states with which a game closes a connection in order to make a new one.
struct TransientError::ReconnectRequired : TransientError {};

/// Connecting again is of no use until something changes: an update is installed, or the maintenance is over.
struct TerminalError : ConnectionState {
    struct WireProtocolVersionMismatch;
    struct InvalidGameMagic;
    struct InMaintenance;
    struct LogicVersionMismatch;
    struct CommitIdMismatch;
    struct WireFormatError;
    struct NoNetworkConnectivity;
    struct PlayerIsBanned;
    struct WrongAuthenticationMethod;
    struct SocialAuthenticationLoginFailed;
    struct NoFreeDiskSpace;
    struct Unknown;

    ConnectionStatus Status() const final { return ConnectionStatus::Error; }
};

struct TerminalError::WireProtocolVersionMismatch final : TerminalError {
    WireProtocolVersionMismatch(int32_t client, int32_t server)
        : ClientProtocolVersion(client), ServerProtocolVersion(server) {}
    VANT_CONNECTION_STATE_NAME(WireProtocolVersionMismatch)
    PrintedMembers Members() const override;

    int32_t ClientProtocolVersion;
    int32_t ServerProtocolVersion;
};

struct TerminalError::InvalidGameMagic final : TerminalError {
    explicit InvalidGameMagic(uint32_t magic) : Magic(magic) {}
    VANT_CONNECTION_STATE_NAME(InvalidGameMagic)
    PrintedMembers Members() const override;

    uint32_t Magic;
};

struct TerminalError::InMaintenance final : TerminalError {
    VANT_CONNECTION_STATE_NAME(InMaintenance)
};

struct TerminalError::LogicVersionMismatch final : TerminalError {
    LogicVersionMismatch(VantVersionRange client, VantVersionRange server)
        : ClientSupportedLogicVersions(client), ServerAcceptedVersions(server) {}
    VANT_CONNECTION_STATE_NAME(LogicVersionMismatch)
    PrintedMembers Members() const override;

    VantVersionRange ClientSupportedLogicVersions;
    VantVersionRange ServerAcceptedVersions;
};

struct TerminalError::CommitIdMismatch final : TerminalError {
    CommitIdMismatch(std::string client, std::string server)
        : ClientCommitId(std::move(client)), ServerCommitId(std::move(server)) {}
    VANT_CONNECTION_STATE_NAME(CommitIdMismatch)
    PrintedMembers Members() const override;

    std::string ClientCommitId;
    std::string ServerCommitId;
};

struct TerminalError::WireFormatError final : TerminalError {
    explicit WireFormatError(std::exception_ptr exception) : Exception(std::move(exception)) {}
    VANT_CONNECTION_STATE_NAME(WireFormatError)
    PrintedMembers Members() const override;

    std::exception_ptr Exception;
};

/// Neither the server nor the CDN could be reached.
struct TerminalError::NoNetworkConnectivity final : TerminalError, IHasNetworkDiagnosticReport {
    VANT_CONNECTION_STATE_NAME(NoNetworkConnectivity)
};

struct TerminalError::PlayerIsBanned final : TerminalError {
    VANT_CONNECTION_STATE_NAME(PlayerIsBanned)
};

struct TerminalError::WrongAuthenticationMethod final : TerminalError {
    VANT_CONNECTION_STATE_NAME(WrongAuthenticationMethod)
};

struct TerminalError::SocialAuthenticationLoginFailed final : TerminalError {
    VANT_CONNECTION_STATE_NAME(SocialAuthenticationLoginFailed)
};

/// The credentials could not be written.
struct TerminalError::NoFreeDiskSpace final : TerminalError {
    VANT_CONNECTION_STATE_NAME(NoFreeDiskSpace)
};

struct TerminalError::Unknown final : TerminalError {
    VANT_CONNECTION_STATE_NAME(Unknown)
};

} // namespace Vantor
