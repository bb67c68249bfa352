// The upload of incident reports: the client announces what it has stored, and the server asks for those it wants.
#pragma once

#include "sdk/core/ids/entity_id.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/model/message.h"

namespace Vantor {

/// The short form of a report. The player id and the fingerprint are for the server to fill in.
struct PlayerIncidentHeader {
    Nullable<std::string> IncidentId;
    EntityId PlayerId;
    Nullable<std::string> Fingerprint;
    Nullable<std::string> Type;
    Nullable<std::string> SubType;
    Nullable<std::string> Reason;
    /// The time inside the id.
    VantTime OccurredAt;
};
VANT_DECLARE(PlayerIncidentHeader);

struct PlayerAvailableIncidentReports final : VantMessage {
    PlayerAvailableIncidentReports() = default;
    explicit PlayerAvailableIncidentReports(Nullable<std::vector<PlayerIncidentHeader>> incidentHeaders)
        : IncidentHeaders(std::move(incidentHeaders)) {}

    Nullable<std::vector<PlayerIncidentHeader>> IncidentHeaders;
};
VANT_DECLARE(PlayerAvailableIncidentReports);

struct PlayerRequestIncidentReportUploads final : VantMessage {
    PlayerRequestIncidentReportUploads() = default;
    explicit PlayerRequestIncidentReportUploads(Nullable<std::vector<Nullable<std::string>>> incidentIds)
        : IncidentIds(std::move(incidentIds)) {}

    Nullable<std::vector<Nullable<std::string>>> IncidentIds;
};
VANT_DECLARE(PlayerRequestIncidentReportUploads);

struct PlayerUploadIncidentReport final : VantMessage {
    PlayerUploadIncidentReport() = default;
    /// Throws `InvalidOperationException` for a payload that is larger than the server takes.
    PlayerUploadIncidentReport(Nullable<std::string> incidentId, Nullable<std::vector<uint8_t>> payload);

    Nullable<std::string> IncidentId;
    Nullable<std::vector<uint8_t>> Payload;
};
VANT_DECLARE(PlayerUploadIncidentReport);

struct PlayerAckIncidentReportUpload final : VantMessage {
    PlayerAckIncidentReportUpload() = default;
    explicit PlayerAckIncidentReportUpload(Nullable<std::string> incidentId) : IncidentId(std::move(incidentId)) {}

    Nullable<std::string> IncidentId;
};
VANT_DECLARE(PlayerAckIncidentReportUpload);

} // namespace Vantor
