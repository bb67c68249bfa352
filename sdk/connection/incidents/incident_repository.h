// Keeps the latest incident reports, one file each, until the server has them. Any thread may call it.
#pragma once

#include <mutex>
#include <optional>

#include "sdk/connection/incidents/incident_report.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

class PlayerIncidentRepository {
public:
    static constexpr size_t MaxPendingReports = 5;
    static constexpr std::string_view ReportFileSuffix = ".vti";

    PlayerIncidentRepository(std::string directory, LogChannel log);

    /// Takes over what earlier runs have left, oldest first. A file that cannot be read is replaced by a report that
    /// says so.
    std::vector<PlayerIncidentHeader> ScanPendingReports(const Nullable<std::string>& networkReachability);

    /// Replaces a report with the same id. Throws `IOException`.
    void Insert(const PlayerIncidentReport& report);

    // Ids come from the server: one that is malformed counts as not stored.
    std::optional<std::vector<uint8_t>> GetReportPayload(std::string_view incidentId) const;
    void DeleteReport(std::string_view incidentId);

private:
    std::string PathOf(std::string_view incidentId) const;
    void Write(const PlayerIncidentReport& report) const;
    PlayerIncidentHeader Restore(const std::string& incidentId, const Nullable<std::string>& networkReachability) const;
    void DeleteFile(std::string_view incidentId) const;
    void Purge();

    const std::string _directory;
    const LogChannel _log;
    mutable std::mutex _mutex;
    /// Oldest first.
    std::vector<std::string> _pendingIncidentIds;
};

} // namespace Vantor
