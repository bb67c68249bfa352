// The real network. All sockets of the process are served by one thread, which starts on first use and is joined at
// exit, so a stream or a connect may outlive both this object and whoever asked for it.
#pragma once

#include "sdk/connection/transport/network/network.h"

namespace Vantor {

class AsioNetwork final : public INetwork {
public:
    /// `trustStorePath` is a PEM file of the certificates to trust; empty for the system's.
    explicit AsioNetwork(std::string trustStorePath = "");

    Task<std::vector<IpAddress>> ResolveAsync(std::string hostname) override;
    Task<NetworkStreamPtr> ConnectAsync(IpAddress address, int port) override;

private:
    class TlsContext;
    class Stream;

    std::shared_ptr<TlsContext> _tls;
};

} // namespace Vantor
