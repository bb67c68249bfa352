/*
 * Stores each report in a file named after its incident id and keeps a list of those ids in memory
 * to cap their number. A scan rebuilds the list from the directory, while inserting and deleting
 * change file and list together under the mutex; the private helpers do not lock for themselves.
 * Payloads are read without the lock, which works because files are replaced atomically. A file
 * that cannot be read back is overwritten with a report of that failure under the same id.
 */
#include "sdk/connection/incidents/incident_repository.h"

#include <algorithm>

#include "sdk/connection/incidents/incident_util.h"
#include "sdk/core/files/file_system.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

// The id is kept, so the time of the original incident can still be derived from it. The single
// log entry carries the present time and the error met while reading.
PlayerIncidentReport::TerminalNetworkError CreateReportForBrokenReport(
    const std::string& incidentId, const std::exception& error, const Nullable<std::string>& networkReachability) {
    PlayerIncidentReport::TerminalNetworkError report;
    report.IncidentId = incidentId;
    report.OccurredAt = PlayerIncidentUtil::GetOccurredAtFromIncidentId(incidentId);
    report.ClientLogEntries = std::vector<ClientLogEntry>{
        {VantTime::Now(), ClientLogEntryType::Exception, "Failed to parse incident", DescribeException(error)}};
    // These become the subtype and the reason of the header, so a broken report is recognizable
    // from its announcement.
    report.ErrorType = report.NetworkError = "Vantor.InternalReportBroken";
    report.NetworkReachability = networkReachability;
    return report;
}

} // namespace

PlayerIncidentRepository::PlayerIncidentRepository(std::string directory, LogChannel log)
    : _directory(std::move(directory)), _log(std::move(log)) {}

std::vector<PlayerIncidentHeader> PlayerIncidentRepository::ScanPendingReports(
    const Nullable<std::string>& networkReachability) {
    const std::lock_guard lock(_mutex);
    std::vector<PlayerIncidentHeader> headers;
    // An exception ends the scan but keeps the headers gathered so far, and the list below is
    // built from those.
    try {
        FileSystem::Current().CreateDirectory(_directory);
        // The names come sorted, and ids sort by time.
        for (const std::string& name : FileSystem::Current().ListFiles(_directory)) {
            if (!name.ends_with(ReportFileSuffix)) continue;
            const std::string id = name.substr(0, name.size() - ReportFileSuffix.size());
            // Files with the right suffix but a name that is no incident id are left alone.
            if (PlayerIncidentUtil::IsValidIncidentId(id)) headers.push_back(Restore(id, networkReachability));
        }
        _log.Info("Restored {NumRestoredIncidents} pending incident reports: {IncidentHeaders}", headers.size(),
                  PrettyPrint::Verbose(headers));
    } catch (const Exception& error) {
        _log.Error("Failed to initialize incident repository: {Error}", DescribeException(error));
    }

    // Starting from an empty list keeps a repeated scan from entering ids twice.
    _pendingIncidentIds.clear();
    for (const PlayerIncidentHeader& header : headers) _pendingIncidentIds.push_back(*header.IncidentId);
    Purge();
    return headers;
}

void PlayerIncidentRepository::Insert(const PlayerIncidentReport& report) {
    const std::lock_guard lock(_mutex);
    // Written before the list changes: if this throws, the list stays as it was.
    Write(report);
    // A report inserted again, as happens when its network diagnostics arrive later, replaces its
    // file but keeps its place in the order.
    if (std::ranges::count(_pendingIncidentIds, report.IncidentId) == 0)
        _pendingIncidentIds.push_back(report.IncidentId);
    Purge();
}

std::optional<std::vector<uint8_t>> PlayerIncidentRepository::GetReportPayload(std::string_view incidentId) const {
    // The id becomes part of a path, so its form is checked before any file is touched.
    if (!PlayerIncidentUtil::IsValidIncidentId(incidentId)) return std::nullopt;
    try {
        return FileSystem::Current().ReadAllBytes(PathOf(incidentId));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

void PlayerIncidentRepository::DeleteReport(std::string_view incidentId) {
    if (!PlayerIncidentUtil::IsValidIncidentId(incidentId)) return;
    const std::lock_guard lock(_mutex);
    // The id is forgotten even if the file cannot be deleted. Such a file is picked up again by
    // the next scan.
    std::erase(_pendingIncidentIds, incidentId);
    DeleteFile(incidentId);
}

std::string PlayerIncidentRepository::PathOf(std::string_view incidentId) const {
    return JoinPath(_directory, incidentId).append(ReportFileSuffix);
}

void PlayerIncidentRepository::Write(const PlayerIncidentReport& report) const {
    const auto payload = VantSerialization::SerializeTagged(report, VantSerializationFlags::IncludeAll);
    FileSystem::Current().ReplaceAtomically(PathOf(report.IncidentId), payload);
}

PlayerIncidentHeader PlayerIncidentRepository::Restore(const std::string& incidentId,
                                                       const Nullable<std::string>& networkReachability) const {
    try {
        const auto payload = FileSystem::Current().ReadAllBytes(PathOf(incidentId));
        const auto report = VantSerialization::DeserializeTagged<PlayerIncidentReport>(payload);
        // The id inside the report ends up in the list and in later paths. For a renamed file it
        // would point to a path other than the one just read.
        if (report->IncidentId != incidentId)
            throw InvalidDataException("The report is not the one that its file name says");
        return report->Header();
    } catch (const Exception& error) {
        const auto replacement = CreateReportForBrokenReport(incidentId, error, networkReachability);
        // Saved under the same name, so that a later request for the payload gets a readable
        // report and the next scan does not fail on it again.
        Write(replacement);
        return replacement.Header();
    }
}

void PlayerIncidentRepository::DeleteFile(std::string_view incidentId) const {
    // Failures are only logged, so that Purge goes on to the remaining files.
    try {
        FileSystem::Current().Delete(PathOf(incidentId));
    } catch (const Exception& error) {
        _log.Warning("Failed to delete Vantor incident report {IncidentId}: {Error}", incidentId,
                     DescribeException(error));
    }
}

void PlayerIncidentRepository::Purge() {
    // Also guards the subtraction below, which would reach before the beginning of a shorter list.
    if (_pendingIncidentIds.size() <= MaxPendingReports) return;

    // With 7 ids and a limit of 5 this points to index 2, so the two oldest go.
    const auto firstKept = _pendingIncidentIds.end() - MaxPendingReports;
    // Copied first, because the erase removes these ids from the list while their files still have
    // to be deleted.
    const std::vector surplus(_pendingIncidentIds.begin(), firstKept);
    _pendingIncidentIds.erase(_pendingIncidentIds.begin(), firstKept);
    _log.Info("Deleting old incident reports: {IncidentIds}", Join(", ", surplus));
    for (const std::string& id : surplus) DeleteFile(id);
}

} // namespace Vantor
