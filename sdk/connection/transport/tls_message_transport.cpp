#include "sdk/connection/transport/tls_message_transport.h"

#include "sdk/core/async/task_combinators.h"

namespace Vantor {
namespace {

using NetworkErrorLoggingUtil::GetMinimalDescription;

/// How long an abandoned handshake may still take before its socket is closed under it.
constexpr int AbandonedHandshakeSeconds = 30;

TlsPeer RequireAuthenticated(const Task<TlsPeer>& handshake, const LogChannel& log) {
    try {
        return handshake.Result();
    } catch (const AuthenticationException&) {
        log.Debug("tls authentication error: {Exception}", GetMinimalDescription(std::current_exception()));
        FailTransport<TlsError>(TlsError::ErrorCode::NotAuthenticated);
    } catch (const std::exception&) {
        log.Debug("tls processing error: {Exception}", GetMinimalDescription(std::current_exception()));
        FailTransport<TlsError>(TlsError::ErrorCode::FailureWhileAuthenticating);
    }
}

Task<OpenedStream> Secure(Task<OpenedStream> tcp, Scheduler& scheduler, LogChannel log, CancellationToken token) {
    OpenedStream opened = co_await tcp;
    token.ThrowIfCancellationRequested();

    log.Debug("Authenticating TLS...");
    const Task<TlsPeer> handshake = opened.Stream->AuthenticateAsClientAsync(opened.Report.ChosenHostname);
    handshake.IgnoreError();
    co_await WhenAny(handshake, token.WhenCancelled());
    if (token.IsCancellationRequested()) {
        // If it still succeeds, the server can be told that the connection was abandoned.
        co_await scheduler.WaitFor(handshake, VantDuration::FromSeconds(AbandonedHandshakeSeconds));
        if (!handshake.HasSucceeded()) token.ThrowIfCancellationRequested();
    }

    const TlsPeer peer = RequireAuthenticated(handshake, log);
    if (!peer.IsEncrypted) {
        log.Debug("tls authentication failed. Expected IsEncrypted.");
        FailTransport<TlsError>(TlsError::ErrorCode::NotEncrypted);
    }
    opened.Report.TlsPeerDescription = peer.Issuer + ", 1.3.6.1.4.1.388.6.3.34.5.1.1.12=" + peer.Thumbprint;
    co_return opened;
}

} // namespace

Task<OpenedStream> TlsMessageTransport::OpenStream(CancellationToken token) {
    return Secure(TcpMessageTransport::OpenStream(token), GetScheduler(), Log(), token);
}

} // namespace Vantor
