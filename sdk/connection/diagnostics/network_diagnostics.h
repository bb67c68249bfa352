// Probes the game server's ports, the CDN and three well-known web sites at once, over IPv4 and IPv6, to tell which
// part of the network path is broken. A report is written on the main thread only, and is read there while it fills.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/connection/diagnostics/network_diagnostic_report.h"
#include "sdk/connection/transport/network/network.h"
#include "sdk/core/async/scheduler.h"
#include "sdk/core/http/cdn_address.h"
#include "sdk/core/http/http_client.h"

namespace Vantor {

/// The sites whose answer shows that the internet at large can be reached.
struct ReferenceHosts {
    std::string Google = "www.google.com";
    std::string Microsoft = "www.microsoft.com";
    std::string Apple = "www.apple.com";
};

/// What is particular to the game's backend.
struct DiagnosticTargets {
    std::string GameHostIPv4;
    std::string GameHostIPv6;
    std::vector<int32_t> Ports;
    bool UseTls = false;
    std::string CdnHostIPv4;
    std::string CdnHostIPv6;

    /// `ports` are those of the primary gateway and then of the backups; the rest is the primary's.
    static DiagnosticTargets For(std::string_view gameHost, std::vector<int32_t> ports, bool useTls,
                                 const VantorCdnAddress& cdn);
};

struct DiagnosticsRun {
    std::shared_ptr<const NetworkDiagnosticReport> Report;
    /// Ends, always with success, when every probe has.
    Task<> Completion;
};

/// A handle that may go before its runs have ended; the services that it names must outlive them.
struct NetworkDiagnostics {
    static constexpr VantDuration DefaultTimeout = VantDuration::FromSeconds(5);

    Vantor::Scheduler& Scheduler;
    INetwork& Network;
    IHttpClient& Http;
    std::string GameMagic;
    ReferenceHosts References;

    DiagnosticsRun GenerateReport(const DiagnosticTargets& targets, VantDuration timeout = DefaultTimeout) const;
};

/// Remembers the latest run.
class NetworkDiagnosticsManager {
public:
    using Callback = std::function<void(const NetworkDiagnosticReport&)>;

    explicit NetworkDiagnosticsManager(NetworkDiagnostics diagnostics) : _diagnostics(std::move(diagnostics)) {}

    /// The callback, if any, runs on the main thread when this run ends, even if another has replaced it.
    void StartNewReport(const DiagnosticTargets& targets, Callback callback);
    /// Forgets a run that is still going on; its probes end at their time-out.
    void CancelLastReport();

    /// Null before the first run.
    const NetworkDiagnosticReport* LastNetworkDiagnosticReport() const { return _lastRun.Report.get(); }

private:
    NetworkDiagnostics _diagnostics;
    DiagnosticsRun _lastRun;
};

} // namespace Vantor
