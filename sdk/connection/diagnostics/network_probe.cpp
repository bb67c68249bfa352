#include "sdk/connection/diagnostics/network_probe.h"

#include "sdk/connection/transport/network/network_error_logging.h"

namespace Vantor {
namespace {

constexpr int ProbeCount = 5;
/// A single failure is common while the radio wakes up, and proves nothing.
constexpr int FailuresUntilUnreachable = 2;
constexpr VantDuration FirstPause = VantDuration::FromMilliseconds(500);
constexpr VantDuration LaterPause = VantDuration::FromMilliseconds(1000);

} // namespace

Task<> RunNetworkProbeAsync(Scheduler& scheduler, IHttpClient& http, LogChannel log, std::string url,
                            CancellationToken token, std::shared_ptr<NetworkProbeResultBox> result) {
    log.Debug("Testing network reachability with a network probe.");
    const HttpRequest request{.Url = url, .Method = "HEAD"};

    for (int probe = 1; probe <= ProbeCount; ++probe) {
        const VantDuration startedAt = scheduler.Uptime();
        const auto elapsed = [&] { return (scheduler.Uptime() - startedAt).Milliseconds; };
        log.Debug("Sending network probe {0}", probe);
        try {
            const HttpResponse response = co_await http.SendAsync(request, token);
            result->store(true);
            log.Debug(response.IsSuccessStatusCode()
                          ? "Network probe {0} completed successfully (took {1}ms)."
                          : "Network probe {0} completed successfully (took {1}ms, server Nack)",
                      probe, elapsed());
            co_return;
        } catch (const HttpRequestException&) {
            log.Warning("Network probe {0} failed after {1}ms: {2}", probe, elapsed(),
                        NetworkErrorLoggingUtil::GetMinimalDescription(std::current_exception()));
        }
        if (probe == FailuresUntilUnreachable) result->store(false);
        co_await scheduler.Delay(probe == 1 ? FirstPause : LaterPause, token);
    }
    log.Warning("All network probes failed. Network is not reachable.");
}

} // namespace Vantor
