// Finds out whether the device reaches the internet at all, by asking the CDN, so that a failed connection can be
// blamed on the right party.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/async/scheduler.h"
#include "sdk/core/http/http_client.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

/// Whether the network is reachable; none until that is known. A late answer turns false into true.
using NetworkProbeResultBox = std::atomic<std::optional<bool>>;

/// Sends up to five requests, until one gets an answer of any status.
Task<> RunNetworkProbeAsync(Scheduler& scheduler, IHttpClient& http, LogChannel log, std::string url,
                            CancellationToken token, std::shared_ptr<NetworkProbeResultBox> result);

} // namespace Vantor
