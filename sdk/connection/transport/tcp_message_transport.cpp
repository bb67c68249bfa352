#include "sdk/connection/transport/tcp_message_transport.h"

#include "sdk/core/async/task_combinators.h"

namespace Vantor {
namespace {

using NetworkErrorLoggingUtil::GetMinimalDescription;

/// One family's part in the race.
struct Attempt {
    AddressFamily Family;
    Nullable<std::string> Hostname;
    Task<NetworkStreamPtr> Stream;
    bool IsOut = false;

    OpenedStream Result() const { return {Stream.Result(), {*Hostname, Family, "tcp"}}; }
    TaskBase IfStillIn() const { return IsOut ? Task<NetworkStreamPtr>() : Stream; }

    bool WasRejected() const {
        try {
            Stream.Result();
        } catch (const TcpRejectedException&) {
            return true;
        } catch (const std::exception&) {
            return false;
        }
        return false;
    }
};

} // namespace

/// Apart from the transport because an abandoned connect runs on after the transport is gone.
class TcpMessageTransport::Connector : public std::enable_shared_from_this<Connector> {
public:
    Connector(NetworkServices services, LogChannel log, ConfigArgs config)
        : _services(std::move(services)), _log(std::move(log)), _config(std::move(config)) {}

    /// The loser's stream closes when it arrives, since nobody holds its task any more.
    Task<OpenedStream> Race(CancellationToken token) {
        const auto keepAlive = shared_from_this();
        Attempt v4 = Begin(AddressFamily::IPv4, _config.ServerHostIPv4, token);
        co_await _services.Tasks.WaitFor(v4.Stream, VantDuration::FromMilliseconds(_config.IPv4HeadStartMilliseconds));
        if (v4.Stream.HasSucceeded()) co_return v4.Result();

        if (!token.IsCancellationRequested()) {
            _log.Debug("IPv4 connect did not complete during the head-start, adding IPv6 to the race");
        }
        Attempt v6 = Begin(AddressFamily::IPv6, _config.ServerHostIPv6, token);
        while (true) {
            for (Attempt* attempt : {&v4, &v6}) {
                if (attempt->IsOut || !attempt->Stream.IsDone()) continue;
                if (attempt->Stream.HasSucceeded()) co_return attempt->Result();
                DropOut(*attempt);
            }
            if (v4.IsOut && v6.IsOut) break;
            co_await WhenAny(v4.IfStillIn(), v6.IfStillIn());
        }

        token.ThrowIfCancellationRequested();
        if (v4.WasRejected() || v6.WasRejected()) FailTransport<ConnectionRefused>();
        FailTransport<CouldNotConnectError>();
    }

private:
    Attempt Begin(AddressFamily family, const Nullable<std::string>& hostname, const CancellationToken& token) {
        const Task<NetworkStreamPtr> stream = hostname.HasValue()
                                                  ? TryOpenConnectionAsync(*hostname, _config.ServerPort, family, token)
                                                  : FailedTask<NetworkStreamPtr>(NoAddressException());
        stream.IgnoreError();
        return {family, hostname, stream};
    }

    void DropOut(Attempt& attempt) const {
        attempt.IsOut = true;
        if (!attempt.Hostname.HasValue() || attempt.Stream.Status() == TaskStatus::Cancelled) return;

        _log.Debug(attempt.Family == AddressFamily::IPv4 ? "v4 connection failed with error {ex}"
                                                         : "v6 connection failed with error {ex}",
                   GetMinimalDescription(attempt.Stream.Error()));
    }

    Task<NetworkStreamPtr> TryOpenConnectionAsync(std::string hostname, int port, AddressFamily family,
                                                  CancellationToken token) {
        const auto keepAlive = shared_from_this();
        token.ThrowIfCancellationRequested();
        const std::vector<IpAddress> addresses =
            co_await _services.Dns->GetHostAddressesAsync(hostname, family, _config.DnsCacheMaxTTL, _log);

        bool wasRejected = false;
        for (const IpAddress& address : addresses) {
            token.ThrowIfCancellationRequested();
            try {
                if (NetworkStreamPtr stream = co_await _services.Network->ConnectAsync(address, port)) co_return stream;
                _log.Debug("tcp open completed with rejection: {af}", family);
                wasRejected = true;
            } catch (const std::exception& error) {
                _log.Debug("tcp open error: {af}, {Exception}", family,
                           GetMinimalDescription(std::current_exception()));
                const auto* socketError = dynamic_cast<const SocketException*>(&error);
                wasRejected |= socketError && socketError->Error == SocketError::ConnectionRefused;
            }
        }

        if (wasRejected) throw TcpRejectedException();
        if (!addresses.empty()) throw CannotConnectException();
        throw NoAddressException();
    }

    const NetworkServices _services;
    const LogChannel _log;
    const ConfigArgs _config;
};

TcpMessageTransport::TcpMessageTransport(NetworkServices services, LogChannel log, ConfigArgs config)
    : StreamMessageTransport(services.Tasks, log, config),
      _connector(std::make_shared<Connector>(std::move(services), std::move(log), std::move(config))) {}

Task<OpenedStream> TcpMessageTransport::OpenStream(CancellationToken token) {
    return _connector->Race(std::move(token));
}

} // namespace Vantor
