// Makes the socket transports of one connection attempt. A resumption calls it on a worker, so it holds copies of all
// that it needs.
#pragma once

#include <atomic>
#include <memory>

#include "sdk/connection/session/server_connection.h"
#include "sdk/connection/supervisor/connection_config.h"
#include "sdk/connection/supervisor/connection_services.h"

namespace Vantor {

/// Lets the server tell which transports belong to one run of attempts, and in which order they were opened.
struct TransportSeries {
    const uint32_t Nonce;
    std::atomic<uint32_t> NextIndex = 0;
};

ServerConnection::CreateTransportFn MakeOnlineTransportFactory(const ConnectionServices& services,
                                                               const ConnectionConfig& config, LogChannel log,
                                                               std::shared_ptr<TransportSeries> series);

} // namespace Vantor
