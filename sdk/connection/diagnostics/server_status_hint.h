// The small file that operators publish on the CDN to announce a maintenance break, so that a player who cannot
// connect during one is told about the break rather than about a network error.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "sdk/core/async/scheduler.h"
#include "sdk/core/http/cdn_address.h"
#include "sdk/core/http/http_client.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/core/time/date_time.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

struct MaintenanceModeHint {
    DateTime StartTime;
    std::optional<DateTime> EstimatedEndTime;

    VantTime GetStartAtVantTime() const;
    Nullable<VantTime> GetEstimatedMaintenanceOverAtVantTimeMaybe() const;
};

struct ServerStatusHint {
    std::optional<MaintenanceModeHint> MaintenanceMode;

    /// A hint that cannot be fetched announces nothing.
    static ServerStatusHint ForFetchFailure() { return {}; }
};

/// Told of a hint file that is not the expected JSON.
using CorruptHintReporter = std::function<void(std::span<const uint8_t> bytes)>;

/// None for a corrupt file, which is reported, and for one whose dates do not parse, which is not.
std::optional<ServerStatusHint> TryParseServerStatusHint(std::span<const uint8_t> bytes,
                                                         const CorruptHintReporter& reportCorrupt);

struct ServerStatusCheck {
    Vantor::Scheduler& Scheduler;
    IHttpClient& Http;
    LogChannel Log;
    /// Empty offline, which leaves no source to ask.
    VantorCdnAddress CdnAddress;
    VantDuration ConnectTimeout;
    VantDuration ReadTimeout;
    CorruptHintReporter ReportCorrupt;
};

/// Asks the CDN's primary base, then its secondary one. Never fails.
Task<ServerStatusHint> GetServerStatusHintAsync(ServerStatusCheck check);

} // namespace Vantor
