// Turns the error that ended a server connection into the state that the game understands.
#pragma once

#include "sdk/connection/supervisor/connection_state.h"
#include "sdk/connection/transport/transport_errors.h"

namespace Vantor {

/// Never null: what has no state of its own is `TerminalError::Unknown`.
Shared<ConnectionState> TranslateError(const TransportErrorPtr& error);

} // namespace Vantor
