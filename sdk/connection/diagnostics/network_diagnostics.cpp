#include "sdk/connection/diagnostics/network_diagnostics.h"

#include <algorithm>

#include "sdk/connection/messages/handshake_messages.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/core/async/task_combinators.h"
#include "sdk/core/http/hostname_util.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

constexpr int HttpsPort = 443;
constexpr std::string_view HeadRequest = "HEAD / HTTP/1.0\r\n\r\n";
constexpr std::string_view ResponsePrefix = "HTTP/";

/// What all probes of a run share. Each holds it, which keeps the results that it writes alive.
struct Run {
    NetworkDiagnostics Services;
    VantDuration StartedAt = Services.Scheduler.Uptime();
    CancellationSource Timeout;
    Subscription Timer;
    NetworkDiagnosticReport Report;

    VantDuration Elapsed() const { return Services.Scheduler.Uptime() - StartedAt; }
    SocketProbeStep Success() const { return SocketProbeStep::CreateSuccess(Elapsed()); }
    SocketProbeStep Failure(std::string error) const { return SocketProbeStep::CreateFailure(Elapsed(), error); }

    template <class T>
    Task<T> InTime(Task<T> task) const {
        return WithCancelAsync(std::move(task), Timeout.Token());
    }
};
using RunPtr = std::shared_ptr<Run>;

struct SocketTarget {
    std::string Host;
    int Port;
    AddressFamily Family;
    bool UseTls;
};

/// Fills in the transfer and protocol steps, on an open stream.
using Conversation = Task<> (*)(RunPtr run, NetworkStreamPtr stream, SocketProbeResult& result);

/// Tells the server that the connection was no attempt at a session.
Task<> Abandon(NetworkStreamPtr stream, VantTime startedAt) {
    Handshake::ClientAbandon abandon;
    abandon.ConnectionStartedAt = startedAt;
    abandon.ConnectionAbandonedAt = abandon.AbandonedCompletedAt = VantTime::Now();
    abandon.Source = Handshake::ClientAbandon::AbandonSource::NetworkProbe;
    co_await stream->WriteAsync(WireProtocol::EncodeMessage(abandon));
}

Task<> TalkToGameServer(RunPtr run, NetworkStreamPtr stream, SocketProbeResult& result) {
    // One read only: what it does not bring counts as zeros.
    auto header = co_await run->InTime(stream->ReadAsync(WireProtocol::ProtocolHeaderSize));
    header.resize(WireProtocol::ProtocolHeaderSize);
    result.TransferStatus = run->Success();

    const ProtocolStatus status = WireProtocol::ParseProtocolHeader(header, run->Services.GameMagic);
    result.ProtocolStatus = status == ProtocolStatus::ClusterRunning ? run->Success() : run->Failure(ToString(status));
    Abandon(stream, VantTime::Now() - run->Elapsed()).IgnoreError();
}

Task<> TalkToWebServer(RunPtr run, NetworkStreamPtr stream, SocketProbeResult& result) {
    co_await run->InTime(stream->WriteAsync(std::vector<uint8_t>(HeadRequest.begin(), HeadRequest.end())));
    const auto bytes = co_await run->InTime(stream->ReadAsync(ResponsePrefix.size()));
    if (bytes.size() < ResponsePrefix.size()) throw IOException("Read timeout");
    result.TransferStatus = run->Success();

    const std::string start(bytes.begin(), bytes.end());
    result.ProtocolStatus = start == ResponsePrefix ? run->Success() : run->Failure("Invalid response: " + start);
}

Task<> ProbeSocket(RunPtr run, SocketTarget target, Conversation converse, SocketProbeResult& result) {
    co_await SwitchTo(run->Services.Scheduler.MainThread());
    Nullable<SocketProbeStep>* current = &result.ResolveDnsStatus;
    const auto advanceTo = [&](Nullable<SocketProbeStep>& next) { *std::exchange(current, &next) = run->Success(); };

    try {
        const auto addresses = co_await run->InTime(run->Services.Network.ResolveAsync(target.Host));
        const auto address = std::ranges::find(addresses, target.Family, &IpAddress::Family);
        if (address == addresses.end()) throw IOException("DNS resolve failed: no matching results");

        advanceTo(result.TcpHandshakeStatus);
        const auto stream = co_await run->InTime(run->Services.Network.ConnectAsync(*address, target.Port));

        advanceTo(result.TlsHandshakeStatus);
        if (target.UseTls) co_await run->InTime(stream->AuthenticateAsClientAsync(target.Host));

        advanceTo(result.TransferStatus);
        co_await converse(run, stream, result);
    } catch (const std::exception& error) {
        *current = run->Failure(error.what());
    }
}

Task<> ProbeHttpRequest(RunPtr run, std::string host, HttpRequestProbeResult& result) {
    co_await SwitchTo(run->Services.Scheduler.MainThread());
    try {
        const HttpResponse response = co_await run->Services.Http.GetAsync("https://" + host, run->Timeout.Token());
        result.Status = HttpRequestProbeStatus{true, run->Elapsed(), response.ToString(), nullptr};
    } catch (const std::exception& error) {
        result.Status = HttpRequestProbeStatus{false, run->Elapsed(), nullptr, std::string(error.what())};
    }
}

Task<> CallWhenDone(std::shared_ptr<Executor> mainThread, DiagnosticsRun run,
                    NetworkDiagnosticsManager::Callback callback) {
    co_await SwitchTo(std::move(mainThread));
    co_await run.Completion;
    callback(*run.Report);
}

} // namespace

DiagnosticTargets DiagnosticTargets::For(std::string_view gameHost, std::vector<int32_t> ports, bool useTls,
                                         const VantorCdnAddress& cdn) {
    return {
        .GameHostIPv4 = VantorHostnameUtil::GetV4V6SpecificHost(gameHost, true),
        .GameHostIPv6 = VantorHostnameUtil::GetV4V6SpecificHost(gameHost, false),
        .Ports = std::move(ports),
        .UseTls = useTls,
        .CdnHostIPv4 = std::string(VantorCdnAddress::HostOf(*cdn.IPv4BaseUrl)),
        .CdnHostIPv6 = std::string(VantorCdnAddress::HostOf(*cdn.IPv6BaseUrl)),
    };
}

DiagnosticsRun NetworkDiagnostics::GenerateReport(const DiagnosticTargets& targets, VantDuration timeout) const {
    using enum AddressFamily;
    const auto run = std::make_shared<Run>(Run{*this});
    run->Timer = Scheduler.StartTimer(timeout, [source = run->Timeout] { source.Cancel(); });

    std::vector<TaskBase> probes;
    const auto probeGameServer = [&](const std::string& host, AddressFamily family, auto& member) {
        GameServerEndpointResult& endpoint = member.Emplace(GameServerEndpointResult{host});
        // The probes hold on to their entries, so all are made first.
        for (const int32_t port : targets.Ports) endpoint.Gateways.GetOrAdd(port);
        for (auto& [port, result] : endpoint.Gateways) {
            probes.push_back(ProbeSocket(run, {host, port, family, targets.UseTls}, TalkToGameServer, result));
        }
    };
    const auto probeWebServer = [&](const std::string& host, AddressFamily family, auto& member) {
        probes.push_back(ProbeSocket(run, {host, HttpsPort, family, true}, TalkToWebServer, member.Emplace()));
    };

    NetworkDiagnosticReport& report = run->Report;
    probeGameServer(targets.GameHostIPv4, IPv4, report.GameServerIPv4);
    probeGameServer(targets.GameHostIPv6, IPv6, report.GameServerIPv6);
    probeWebServer(targets.CdnHostIPv4, IPv4, report.GameCdnSocketIPv4);
    probeWebServer(targets.CdnHostIPv6, IPv6, report.GameCdnSocketIPv6);
    probes.push_back(ProbeHttpRequest(run, targets.CdnHostIPv4, report.GameCdnHttpIPv4.Emplace()));
    probes.push_back(ProbeHttpRequest(run, targets.CdnHostIPv6, report.GameCdnHttpIPv6.Emplace()));
    probeWebServer(References.Google, IPv4, report.GoogleIPv4);
    probeWebServer(References.Google, IPv6, report.GoogleIPv6);
    probeWebServer(References.Microsoft, IPv4, report.MicrosoftIPv4);
    probeWebServer(References.Microsoft, IPv6, report.MicrosoftIPv6);
    probeWebServer(References.Apple, IPv4, report.AppleIPv4);
    probeWebServer(References.Apple, IPv6, report.AppleIPv6);
    return {{run, &report}, WhenAll(std::move(probes))};
}

void NetworkDiagnosticsManager::StartNewReport(const DiagnosticTargets& targets, Callback callback) {
    EngineLog::Write(EngineLogType::Log,
                     Format("Starting new network diagnostics report with game4={0}, game6={1}, ports={2}, tls={3}, "
                            "cdn4={4}, cdn6={5}",
                            targets.GameHostIPv4, targets.GameHostIPv6, Join(",", targets.Ports), targets.UseTls,
                            targets.CdnHostIPv4, targets.CdnHostIPv6));
    _lastRun = _diagnostics.GenerateReport(targets);
    if (callback) CallWhenDone(_diagnostics.Scheduler.MainThread(), _lastRun, std::move(callback));
}

void NetworkDiagnosticsManager::CancelLastReport() {
    if (!_lastRun.Completion.IsDone()) _lastRun = {};
}

} // namespace Vantor
