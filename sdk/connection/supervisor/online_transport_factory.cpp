#include "sdk/connection/supervisor/online_transport_factory.h"

#include "sdk/connection/transport/tls_message_transport.h"
#include "sdk/core/http/hostname_util.h"
#include "sdk/serialization/type_registry.h"

namespace Vantor {
namespace {

constexpr VantDuration DnsCacheMaxTtl = VantDuration::FromMinutes(5);

VantDuration ZeroAsInfinite(VantDuration timeout) {
    return timeout == VantDuration::Zero ? TcpTransportConfig::Infinite : timeout;
}

TcpTransportConfig ConfigForAnyGateway(const ConnectionServices& services, const ConnectionConfig& config) {
    TcpTransportConfig args;
    args.GameMagic = services.CoreOptions.GameMagic;
    args.SupportedLogicVersions = services.CoreOptions.SupportedLogicVersions;
    args.LoginProtocolVersion = services.CoreOptions.LoginProtocolVersion;
    args.Version = services.BuildVersion.Version;
    args.BuildNumber = services.BuildVersion.BuildNumber;
    args.CommitId = services.BuildVersion.CommitId;
    args.FullProtocolHash = VantSerializerTypeRegistry::Instance().FullProtocolHash();
    args.AppLaunchId = services.AppLaunchId;
    // The server knows only phones.
    args.Platform = ClientPlatform::Android;
    args.DnsCacheMaxTTL = DnsCacheMaxTtl;
    args.HeaderReadTimeout = ZeroAsInfinite(config.ServerIdentifyTimeout);
    args.ConnectTimeout = ZeroAsInfinite(config.ConnectTimeout);
    return args;
}

} // namespace

ServerConnection::CreateTransportFn MakeOnlineTransportFactory(const ConnectionServices& services,
                                                               const ConnectionConfig& config, LogChannel log,
                                                               std::shared_ptr<TransportSeries> series) {
    return [network = services.Network, common = ConfigForAnyGateway(services, config), log = std::move(log),
            series = std::move(series)](
               const ServerGateway& gateway,
               std::optional<VantDuration> maxConnectTimeout) -> std::shared_ptr<MessageTransport> {
        TcpTransportConfig args = common;
        args.ClientSessionNonce = series->Nonce;
        args.ClientSessionConnectionNdx = series->NextIndex++;
        args.ServerHostIPv4 = VantorHostnameUtil::GetV4V6SpecificHost(gateway.ServerHost.OrEmpty(), true);
        args.ServerHostIPv6 = VantorHostnameUtil::GetV4V6SpecificHost(gateway.ServerHost.OrEmpty(), false);
        args.ServerPort = gateway.ServerPort;
        if (maxConnectTimeout &&
            (args.ConnectTimeout == TcpTransportConfig::Infinite || args.ConnectTimeout > *maxConnectTimeout)) {
            args.ConnectTimeout = *maxConnectTimeout;
        }

        log.Info("Opening connection to {ServerHost}:{ServerPort} (tls={EnableTls})", gateway.ServerHost,
                 gateway.ServerPort, gateway.EnableTls);
        if (gateway.EnableTls) return std::make_shared<TlsMessageTransport>(network, log, std::move(args));
        return std::make_shared<TcpMessageTransport>(network, log, std::move(args));
    };
}

} // namespace Vantor
