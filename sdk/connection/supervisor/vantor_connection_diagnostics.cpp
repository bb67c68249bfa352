// What a connection tells those who investigate its failures.
#include "sdk/connection/incidents/incident_tracker.h"
#include "sdk/connection/supervisor/vantor_connection.h"

namespace Vantor {

// Offline mode yields nothing, and that check has to come before the dereference of `ServerHost`.
// The primary port goes first and the backup ports follow in gateway order, repeats included: a
// server on 9000 with backups on 9001 and 9000 gives {9000, 9001, 9000}. The backups add their
// ports alone, as the one host passed on is the primary's.
std::optional<DiagnosticTargets> VantorConnection::TryGetDiagnosticTargets() const {
    if (_endpoint.IsOfflineMode()) return std::nullopt;

    std::vector<int32_t> ports{_endpoint.ServerPort};
    for (const ServerGateway& backup : _endpoint.BackupGateways()) ports.push_back(backup.ServerPort);
    return DiagnosticTargets::For(*_endpoint.ServerHost, std::move(ports), _endpoint.EnableTls, _cdnAddress);
}

IncidentNetworkError VantorConnection::DescribeForIncident(const ConnectionState& error) const {
    IncidentNetworkError incident{std::string(error.Name()), error.ToVerboseString(), _endpoint,
                                  _latestTlsPeerDescription};
    // The slot flag tells an error that can carry a report, even if it holds none yet, from a kind
    // of error that has no place for one.
    if (const auto* diagnosed = dynamic_cast<const IHasNetworkDiagnosticReport*>(&error)) {
        incident.HasNetworkReportSlot = true;
        incident.NetworkReport = diagnosed->NetworkDiagnosticReport;
    }
    return incident;
}

std::optional<ServerConnection::DebugInfo> VantorConnection::ServerConnectionDebugInformation() const {
    // No current connection gives an empty result rather than an error, as in the three getters
    // below.
    if (const ServerConnection* connection = CurrentServerConnection()) return connection->DebugInformation();
    return std::nullopt;
}

Nullable<LoginSessionDebugDiagnostics> VantorConnection::TryGetLoginSessionDebugDiagnostics() const {
    if (const ServerConnection* connection = CurrentServerConnection()) {
        return connection->TryGetLoginSessionDebugDiagnostics();
    }
    return nullptr;
}

Nullable<LoginServerConnectionDebugDiagnostics> VantorConnection::TryGetLoginServerConnectionDebugDiagnostics() const {
    if (const ServerConnection* connection = CurrentServerConnection()) {
        return connection->GetLoginServerConnectionDebugDiagnostics();
    }
    return nullptr;
}

Nullable<LoginTransportDebugDiagnostics> VantorConnection::TryGetLoginTransportDebugDiagnostics() const {
    if (const ServerConnection* connection = CurrentServerConnection()) {
        return connection->GetLoginTransportDebugDebugDiagnostics();
    }
    return nullptr;
}

} // namespace Vantor
