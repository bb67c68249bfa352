// The stream transport over TCP. It races IPv4 against IPv6, and IPv4 has a head start.
#pragma once

#include "sdk/connection/transport/network/dns_cache.h"
#include "sdk/connection/transport/network/network_error_logging.h"
#include "sdk/connection/transport/stream_message_transport.h"

namespace Vantor {

/// What all socket transports of a process share.
struct NetworkServices {
    NetworkServices(Scheduler& scheduler, std::shared_ptr<INetwork> network)
        : Tasks(scheduler), Network(std::move(network)), Dns(std::make_shared<DnsCache>(scheduler, Network)) {}

    Scheduler& Tasks;
    std::shared_ptr<INetwork> Network;
    std::shared_ptr<DnsCache> Dns;
};

/// Why one address family gave no connection.
class TcpOpenException : public Exception, public IHasMinimalErrorDescription {
public:
    using Exception::Exception;
    std::string MinimalDescription() const override { return Message(); }
};

struct TcpRejectedException : TcpOpenException {
    TcpRejectedException() : TcpOpenException("tcp connection rejected") {}
    VANT_EXCEPTION_NAME(TcpRejectedException)
};

struct CannotConnectException : TcpOpenException {
    CannotConnectException() : TcpOpenException("tcp connection failed") {}
    VANT_EXCEPTION_NAME(CannotConnectException)
};

struct NoAddressException : TcpOpenException {
    NoAddressException() : TcpOpenException("no address for target host") {}
    VANT_EXCEPTION_NAME(NoAddressException)
};

struct TcpTransportConfig : StreamTransportConfig {
    // A family without a host name is not tried.
    Nullable<std::string> ServerHostIPv4;
    Nullable<std::string> ServerHostIPv6;
    int32_t ServerPort = 0;
    int32_t IPv4HeadStartMilliseconds = 1000;
    VantDuration DnsCacheMaxTTL = VantDuration::FromSeconds(5);
};

class TcpMessageTransport : public StreamMessageTransport {
public:
    using ConfigArgs = TcpTransportConfig;

    TcpMessageTransport(NetworkServices services, LogChannel log, ConfigArgs config = {});

protected:
    Task<OpenedStream> OpenStream(CancellationToken token) override;

private:
    class Connector;
    std::shared_ptr<Connector> _connector;
};

} // namespace Vantor
