// Chooses which of an endpoint's gateways to try: the primary while all goes well, a random one after trouble.
#pragma once

#include "sdk/connection/messages/server_endpoint.h"

namespace Vantor::ServerGatewayScheduler {

ServerGateway SelectGatewayForInitialConnection(const ServerEndpoint& endpoint, int numFailedConnectionAttempts);

/// One successful resume is ordinary; each further one counts against the gateway as a failed attempt does.
ServerGateway SelectGatewayForConnectionResume(const ServerEndpoint& endpoint, const ServerGateway& previousGateway,
                                               int numFailedResumeAttempts, int numSuccessfulSessionResumes);

/// After exactly one anomaly a backup is always chosen; after more, the primary is in the draw again.
ServerGateway SelectGatewayWithAnomalyCount(const ServerEndpoint& endpoint, int numAnomalies);

} // namespace Vantor::ServerGatewayScheduler
