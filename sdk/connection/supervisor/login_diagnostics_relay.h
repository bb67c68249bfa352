// A login is sent from the transport's thread, even while the main thread is suspended, but carries diagnostics that
// only the main thread may read. So the main thread leaves a copy here every frame, and the login brings it up to date.
#pragma once

#include <memory>
#include <mutex>

#include "sdk/connection/messages/login_debug_diagnostics.h"

namespace Vantor {

class ServerConnection;

class LoginDiagnosticsRelay {
public:
    /// `connection` is null while it is still being made.
    void Publish(LoginDebugDiagnostics diagnostics, std::weak_ptr<const ServerConnection> connection);

    /// The latest copy, with its running durations advanced to now and the connection's own counters as they stand.
    LoginDebugDiagnostics Read() const;

private:
    /// Never held while calling the connection, which reads this under its own lock.
    mutable std::mutex _mutex;
    LoginDebugDiagnostics _latest;
    std::weak_ptr<const ServerConnection> _connection;
};

} // namespace Vantor
