/*
 * Keeps the latest diagnostics and a weak reference to their connection together under one mutex.
 * A read copies both, then updates only its own copy.
 */
#include "sdk/connection/supervisor/login_diagnostics_relay.h"

#include "sdk/connection/session/server_connection.h"

namespace Vantor {

void LoginDiagnosticsRelay::Publish(LoginDebugDiagnostics diagnostics,
                                    std::weak_ptr<const ServerConnection> connection) {
    const std::lock_guard lock(_mutex);
    _latest = std::move(diagnostics);
    _connection = std::move(connection);
}

LoginDebugDiagnostics LoginDiagnosticsRelay::Read() const {
    std::unique_lock lock(_mutex);
    LoginDebugDiagnostics diagnostics = _latest;
    const std::shared_ptr<const ServerConnection> connection = _connection.lock();
    // Holding on while calling the connection could deadlock, as another thread may take the two
    // locks in the opposite order.
    lock.unlock();
    if (diagnostics.DiagnosticsError) return diagnostics;

    const VantTime now = VantTime::Now();
    // The exchange stamps the copy with now and yields the old time. Published at 10 s with a
    // pause of 3 s and read at 14 s, the pause becomes 7 s. Null durations stay null.
    const VantDuration age = now - std::exchange(diagnostics.Timestamp, now);
    for (Nullable<VantDuration>* running :
         {&diagnostics.CurrentPauseDuration, &diagnostics.DurationSincePauseEnd,
          &diagnostics.DurationSinceConnectionUpdate, &diagnostics.DurationSincePlayerContextUpdate}) {
        if (*running) **running = **running + age;
    }

    if (connection) {
        diagnostics.Session = connection->TryGetLoginSessionDebugDiagnostics();
        diagnostics.ServerConnection = connection->GetLoginServerConnectionDebugDiagnostics();
        diagnostics.Transport = connection->GetLoginTransportDebugDebugDiagnostics();
    }
    return diagnostics;
}

} // namespace Vantor
