// Where to connect: from the deployment's settings, or from the server's redirect.
#pragma once

#include "sdk/serialization/declare.h"

namespace Vantor {

struct ServerGateway {
    Nullable<std::string> ServerHost;
    int32_t ServerPort = 0;
    bool EnableTls = false;

    bool operator==(const ServerGateway&) const = default;
};
VANT_DECLARE(ServerGateway);

struct ServerEndpoint {
    Nullable<std::string> ServerHost;
    int32_t ServerPort = 0;
    bool EnableTls = false;
    Nullable<std::string> CdnBaseUrl;
    Nullable<std::vector<ServerGateway>> BackupGatewaySpecs = std::vector<ServerGateway>();

    bool IsOfflineMode() const { return ServerHost.OrEmpty().empty(); }
    ServerGateway PrimaryGateway() const { return {ServerHost, ServerPort, EnableTls}; }
    /// A spec without a host means the primary host. Whether to use TLS is always the endpoint's choice.
    std::vector<ServerGateway> BackupGateways() const;

    // These leave the backups out.
    bool operator==(const ServerEndpoint& other) const;
    size_t GetHashCode() const;
    std::string ToString() const;
};
VANT_DECLARE(ServerEndpoint);

} // namespace Vantor
