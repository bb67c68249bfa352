#include "sdk/connection/transport/server_gateway_scheduler.h"

#include <algorithm>

#include "sdk/core/random/random_pcg.h"

namespace Vantor::ServerGatewayScheduler {

ServerGateway SelectGatewayForInitialConnection(const ServerEndpoint& endpoint, int numFailedConnectionAttempts) {
    return SelectGatewayWithAnomalyCount(endpoint, numFailedConnectionAttempts);
}

ServerGateway SelectGatewayForConnectionResume(const ServerEndpoint& endpoint, const ServerGateway& previousGateway,
                                               int numFailedResumeAttempts, int numSuccessfulSessionResumes) {
    const int numAnomalies = numFailedResumeAttempts + std::max(numSuccessfulSessionResumes - 1, 0);
    return numAnomalies == 0 ? previousGateway : SelectGatewayWithAnomalyCount(endpoint, numAnomalies);
}

ServerGateway SelectGatewayWithAnomalyCount(const ServerEndpoint& endpoint, int numAnomalies) {
    ServerGateway gateway = endpoint.PrimaryGateway();
    std::vector<ServerGateway> candidates = endpoint.BackupGateways();
    if (numAnomalies != 0 && !candidates.empty()) {
        if (numAnomalies > 1) candidates.push_back(gateway);
        gateway = RandomPCG::CreateNew().Choice(candidates);
    }

    if (gateway.ServerHost.OrEmpty() == "localhost") gateway.ServerHost = "127.0.0.1";
    return gateway;
}

} // namespace Vantor::ServerGatewayScheduler
