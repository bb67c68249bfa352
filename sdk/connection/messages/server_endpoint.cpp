#include "sdk/connection/messages/server_endpoint.h"

#include "sdk/core/collections/key_hash.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {

std::vector<ServerGateway> ServerEndpoint::BackupGateways() const {
    std::vector<ServerGateway> gateways;
    for (const ServerGateway& spec : BackupGatewaySpecs.OrEmpty()) {
        gateways.push_back(
            {spec.ServerHost.OrEmpty().empty() ? ServerHost : spec.ServerHost, spec.ServerPort, EnableTls});
    }
    return gateways;
}

bool ServerEndpoint::operator==(const ServerEndpoint& other) const {
    return PrimaryGateway() == other.PrimaryGateway() && CdnBaseUrl == other.CdnBaseUrl;
}

size_t ServerEndpoint::GetHashCode() const {
    return CombineHashes(ServerHost, ServerPort, EnableTls, CdnBaseUrl);
}

std::string ServerEndpoint::ToString() const {
    return Format("ServerEndpoint({0}:{1}, tls={2}, cdn={3})", ServerHost, ServerPort, EnableTls, CdnBaseUrl);
}

VANT_CLASS(ServerGateway, "Vantor.Core.Network",
    Member(1, ServerHost),
    Member(2, ServerPort),
    Member(3, EnableTls));

VANT_CLASS(ServerEndpoint, "Vantor.Core.Network",
    Member(1, ServerHost),
    Member(2, ServerPort),
    Member(3, EnableTls),
    Member(4, CdnBaseUrl),
    Member(5, BackupGatewaySpecs));

} // namespace Vantor
