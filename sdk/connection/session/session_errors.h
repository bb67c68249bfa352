// The ways in which a login or a session ends a server connection, beside the transport's own errors.
#pragma once

#include "sdk/connection/messages/server_endpoint.h"
#include "sdk/connection/messages/session_termination.h"
#include "sdk/connection/transport/transport_errors.h"
#include "sdk/core/version_range.h"

namespace Vantor {

// These five declare no data of their own, so the type itself is what tells one cause from
// another.
VANT_TRANSPORT_ERROR(MaintenanceModeOngoingError, TransportError);
VANT_TRANSPORT_ERROR(SocialAuthenticationLoginFailedError, TransportError);
VANT_TRANSPORT_ERROR(PlayerIsBannedError, TransportError);
VANT_TRANSPORT_ERROR(UsingWrongAuthenticationMethodError, TransportError);
// Raised when the server answers a resumption with a refusal, and not when an accepted resumption
// fails our own checks.
VANT_TRANSPORT_ERROR(SessionResumeFailed, TransportError);

struct CommitIdMismatchMismatchError : TransportError {
    // Client first, then server. Both are strings, so swapped arguments would compile and be
    // reported the wrong way round.
    CommitIdMismatchMismatchError(std::string client, std::string server)
        : ClientCommitId(std::move(client)), ServerCommitId(std::move(server)) {}
    VANT_TRANSPORT_ERROR_NAME(CommitIdMismatchMismatchError)
    std::string Details() const override;

    std::string ClientCommitId;
    std::string ServerCommitId;
};

struct LogicVersionMismatchError : TransportError {
    // The same order as above, client before server, and again both parameters have one type.
    LogicVersionMismatchError(VantVersionRange client, VantVersionRange server)
        : ClientSupportedVersions(client), ServerAcceptedVersions(server) {}
    VANT_TRANSPORT_ERROR_NAME(LogicVersionMismatchError)
    std::string Details() const override;

    VantVersionRange ClientSupportedVersions;
    VantVersionRange ServerAcceptedVersions;
};

struct RedirectToServerError : TransportError {
    // The endpoint is moved into the error, which then holds it independently of the message that
    // brought it.
    explicit RedirectToServerError(Nullable<ServerEndpoint> endpoint) : RedirectToServer(std::move(endpoint)) {}
    VANT_TRANSPORT_ERROR_NAME(RedirectToServerError)
    std::string Details() const override;

    /// A faulty server may send none.
    Nullable<ServerEndpoint> RedirectToServer;
};

/// A message that the phase of the handshake does not allow.
struct UnexpectedLoginMessageError : TransportError {
    // The view is copied into a string, because the error may outlive the text that the view
    // points at.
    explicit UnexpectedLoginMessageError(std::string_view messageType) : MessageType(messageType) {}
    VANT_TRANSPORT_ERROR_NAME(UnexpectedLoginMessageError)
    std::string Details() const override { return "MessageType=" + MessageType; }

    std::string MessageType;
};

/// The server broke a rule of the protocol.
struct SessionError : TransportError {
    // The reason is a finished sentence, often with the ids or counts that disagree already
    // formatted into it.
    explicit SessionError(std::string reason) : Reason(std::move(reason)) {}
    VANT_TRANSPORT_ERROR_NAME(SessionError)
    std::string Details() const override { return "Reason=" + Reason; }

    std::string Reason;
};

// Raised for the server's internal errors. The message is the one that the server sent, or a fixed
// fallback when it sent none.
struct SessionStartFailed : TransportError {
    explicit SessionStartFailed(std::string message) : Message(std::move(message)) {}
    VANT_TRANSPORT_ERROR_NAME(SessionStartFailed)
    std::string Details() const override { return "Message=" + Message; }

    std::string Message;
};

struct SessionForceTerminatedError : TransportError {
    // Shared ownership keeps the reason alive after the message that delivered it is gone.
    explicit SessionForceTerminatedError(Shared<const SessionForceTerminateReason> reason)
        : Reason(std::move(reason)) {}
    VANT_TRANSPORT_ERROR_NAME(SessionForceTerminatedError)
    std::string Details() const override;

    /// A faulty server may send none.
    Shared<const SessionForceTerminateReason> Reason;
};

VANT_ENUM(ConnectionInternalWatchdogType, Transport = 0, Resetup = 1);

struct WatchdogDeadlineExceededError : TransportError {
    // One error type serves every watchdog, so a handler must read `WatchdogType` to learn which
    // deadline passed.
    explicit WatchdogDeadlineExceededError(ConnectionInternalWatchdogType type) : WatchdogType(type) {}
    VANT_TRANSPORT_ERROR_NAME(WatchdogDeadlineExceededError)
    std::string Details() const override;

    ConnectionInternalWatchdogType WatchdogType;
};

} // namespace Vantor
