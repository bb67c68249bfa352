/*
 * Turns a transport error into a connection state, either transient, which lets a session
 * reconnect, or terminal, which does not. `TranslateError` asks three translators in turn, for
 * network failures, protocol mismatches and refusals by the server, and takes the first state it
 * gets. A translator answers null for an error that is not of its kind, and an error that none of
 * them knows becomes `TerminalError::Unknown`. Nothing is remembered between calls. Because a test
 * by type also matches derived types, the order of the tests is part of the result.
 */
#include "sdk/connection/supervisor/transport_error_translation.h"

#include "sdk/connection/supervisor/connection_errors.h"
#include "sdk/connection/transport/wire_protocol.h"

namespace Vantor {
namespace {

using State = Shared<ConnectionState>;
using TimeoutSource = TransientError::Timeout::TimeoutSource;
using ProtocolErrorKind = TransientError::ProtocolError::ErrorKind;

// A cluster that is starting or shutting down is transient, since it may soon be ready;
// maintenance is terminal. Any status without a case becomes `Unknown`, which is terminal too.
State FromStatus(ProtocolStatus status) {
    using NotReady = TransientError::ClusterNotReady;
    switch (status) {
        case ProtocolStatus::InMaintenance: return MakeShared<TerminalError::InMaintenance>();
        case ProtocolStatus::ClusterShuttingDown:
            return MakeShared<NotReady>(NotReady::ClusterStatus::ClusterShuttingDown);
        case ProtocolStatus::ClusterStarting: return MakeShared<NotReady>(NotReady::ClusterStatus::ClusterStarting);
        default: return MakeShared<TerminalError::Unknown>();
    }
}

State FromTermination(const Shared<const SessionForceTerminateReason>& reason) {
    using Why = SessionForceTerminateReason;
    if (reason.As<Why::MaintenanceModeStarted>()) return MakeShared<TerminalError::InMaintenance>();
    // Looks to the game like an ordinary lost connection, without the server's reason.
    // Terminations other than this and maintenance carry the reason along.
    if (reason.As<Why::PauseDeadlineExceeded>()) return MakeShared<TransientError::Closed>();
    return MakeShared<TransientError::SessionForceTerminated>(reason);
}

TransientError::TlsError::ErrorCode FromTlsCode(TlsError::ErrorCode code) {
    using To = TransientError::TlsError::ErrorCode;
    switch (code) {
        case TlsError::ErrorCode::NotAuthenticated: return To::NotAuthenticated;
        case TlsError::ErrorCode::FailureWhileAuthenticating: return To::FailureWhileAuthenticating;
        case TlsError::ErrorCode::NotEncrypted: return To::NotEncrypted;
    }
    // Reached by any code that has no case above, so a value added to the transport's enum arrives
    // here as `Unknown` until it is mapped.
    return To::Unknown;
}

State ProtocolError(ProtocolErrorKind kind, std::string message) {
    return MakeShared<TransientError::ProtocolError>(kind, std::move(message));
}

/// The network has failed.
State TryTranslateNetworkError(const TransportErrorPtr& error) {
    // A refusal is a kind of time-out, and so must be tested for before those.
    const TransportError& exact = *error;
    // `typeid` compares the exact type, whereas `As` would also accept derived ones. An error of a
    // class derived from `EnqueuedCloseError` thus passes on to the later tests, which can give it
    // a more telling state than `Closed`.
    if (typeid(exact) == typeid(EnqueuedCloseError) || error.As<CouldNotConnectError>() ||
        error.As<ConnectionRefused>() || error.As<StreamClosedError>() || error.As<StreamIOFailedError>() ||
        error.As<StreamExecutorError>()) {
        return MakeShared<TransientError::Closed>();
    }
    // Stands before the general `TimeoutError`, so that running out of time while connecting keeps
    // `Connect` as its source and is not reported as `Stream`.
    if (error.As<ConnectTimeoutError>()) return MakeShared<TransientError::Timeout>(TimeoutSource::Connect);
    if (error.As<TimeoutError>()) return MakeShared<TransientError::Timeout>(TimeoutSource::Stream);
    if (const auto* tls = error.As<TlsError>()) return MakeShared<TransientError::TlsError>(FromTlsCode(tls->Error));
    if (const auto* watchdog = error.As<WatchdogDeadlineExceededError>()) {
        return MakeShared<TransientError::InternalWatchdogDeadlineExceeded>(watchdog->WatchdogType);
    }
    return nullptr;
}

/// The server does not speak as this client does.
State TryTranslateProtocolError(const TransportErrorPtr& error) {
    if (const auto* magic = error.As<InvalidGameMagic>())
        return MakeShared<TerminalError::InvalidGameMagic>(magic->Magic);
    if (const auto* wire = error.As<WireProtocolVersionMismatch>()) {
        // The client's version comes from this build's constant and the server's from the error.
        // This mismatch and those below are terminal: the same build would meet them again on a
        // new attempt.
        return MakeShared<TerminalError::WireProtocolVersionMismatch>(WireProtocol::WireProtocolVersion,
                                                                      wire->ServerProtocolVersion);
    }
    if (const auto* logic = error.As<LogicVersionMismatchError>()) {
        return MakeShared<TerminalError::LogicVersionMismatch>(logic->ClientSupportedVersions,
                                                               logic->ServerAcceptedVersions);
    }
    if (const auto* commit = error.As<CommitIdMismatchMismatchError>()) {
        return MakeShared<TerminalError::CommitIdMismatch>(commit->ClientCommitId, commit->ServerCommitId);
    }
    if (const auto* format = error.As<WireFormatError>()) {
        return MakeShared<TerminalError::WireFormatError>(format->DecodeException);
    }
    // From here on the results are transient, unlike the mismatches above: a broken exchange of
    // messages may go well on a new connection.
    if (error.As<MissingHelloError>())
        return ProtocolError(ProtocolErrorKind::MissingServerHello, "missing server hello");
    if (const auto* unexpected = error.As<UnexpectedLoginMessageError>()) {
        return ProtocolError(ProtocolErrorKind::UnexpectedLoginMessage,
                             "unexpected login message: " + unexpected->MessageType);
    }
    if (const auto* violation = error.As<SessionError>()) {
        return ProtocolError(ProtocolErrorKind::SessionProtocolError,
                             "session protocol violation: " + violation->Reason);
    }
    return nullptr;
}

/// The server has said no.
State TryTranslateRefusal(const TransportErrorPtr& error) {
    if (const auto* header = error.As<ProtocolStatusError>()) return FromStatus(header->Status);
    if (const auto* termination = error.As<SessionForceTerminatedError>()) return FromTermination(termination->Reason);
    // Transient, as is a failed resume below, while a ban or a failed authentication is terminal
    // and stops the reconnecting.
    if (const auto* failure = error.As<SessionStartFailed>()) {
        return ProtocolError(ProtocolErrorKind::SessionStartFailed, failure->Message);
    }
    // Maintenance can also be reported by a protocol status or a forced termination. All three
    // give the same state, so `HandleSessionError` needs a single test for it.
    if (error.As<MaintenanceModeOngoingError>()) return MakeShared<TerminalError::InMaintenance>();
    if (error.As<SessionResumeFailed>()) return MakeShared<TransientError::FailedToResumeSession>();
    if (error.As<PlayerIsBannedError>()) return MakeShared<TerminalError::PlayerIsBanned>();
    if (error.As<UsingWrongAuthenticationMethodError>()) return MakeShared<TerminalError::WrongAuthenticationMethod>();
    if (error.As<SocialAuthenticationLoginFailedError>()) {
        return MakeShared<TerminalError::SocialAuthenticationLoginFailed>();
    }
    return nullptr;
}

} // namespace

Shared<ConnectionState> TranslateError(const TransportErrorPtr& error) {
    // The guard is needed because the first translator dereferences the error. A null error skips
    // all three and ends as `Unknown`.
    if (error) {
        // Network errors come first and refusals last. A new error type that derives from one
        // already tested must be tested before its base, or the base's state hides it.
        for (const auto tryTranslate : {TryTranslateNetworkError, TryTranslateProtocolError, TryTranslateRefusal}) {
            if (State state = tryTranslate(error)) return state;
        }
    }
    return MakeShared<TerminalError::Unknown>();
}

} // namespace Vantor
