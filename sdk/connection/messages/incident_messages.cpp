/*
 * Registers the messages that bring stored incident reports to the server, and limits the payload
 * when an upload is built. The exchange follows the type codes: 1020 offers headers, 1021 names
 * the wanted ids, 1022 carries one report, and 1023 confirms it by id.
 */
#include "sdk/connection/messages/incident_messages.h"

#include "sdk/connection/incidents/incident_util.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {

PlayerUploadIncidentReport::PlayerUploadIncidentReport(Nullable<std::string> incidentId,
                                                       Nullable<std::vector<uint8_t>> payload)
    : IncidentId(std::move(incidentId)), Payload(std::move(payload)) {
    // Measures the member, because the parameter has been moved from by now. A null payload counts
    // as empty and passes.
    const size_t size = Payload.OrEmpty().size();
    // The limit is inclusive: a payload of exactly the maximum size is accepted, and one more byte
    // throws.
    if (size <= PlayerIncidentUtil::MaxCompressedPayloadSize) return;
    throw InvalidOperationException(Format("Too large payload ({0}, max={1}) for PlayerUploadIncidentReport", size,
                                           PlayerIncidentUtil::MaxCompressedPayloadSize));
}

// No type code: headers travel only in the list of PlayerAvailableIncidentReports.
VANT_CLASS(PlayerIncidentHeader, "Vantor.Core.Debugging",
    Member(1, IncidentId),
    Member(2, PlayerId),
    Member(3, Fingerprint),
    Member(4, Type),
    Member(5, SubType),
    Member(6, Reason),
    Member(7, OccurredAt));

VANT_CLASS(PlayerAvailableIncidentReports, "Vantor.Core.Debugging",
    Base(VantMessage), TypeCode(1020), Attribute(MessageRoute::ToServer(MessageRoutingRule::OwnedPlayer)),
    Member(1, IncidentHeaders));

VANT_CLASS(PlayerRequestIncidentReportUploads, "Vantor.Core.Debugging",
    Base(VantMessage), TypeCode(1021), Attribute(MessageRoute::ToClient()),
    Member(1, IncidentIds));

VANT_CLASS(PlayerUploadIncidentReport, "Vantor.Core.Debugging",
    Base(VantMessage), TypeCode(1022), Attribute(MessageRoute::ToServer(MessageRoutingRule::OwnedPlayer)),
    Member(1, IncidentId),
    Member(2, Payload));

VANT_CLASS(PlayerAckIncidentReportUpload, "Vantor.Core.Debugging",
    Base(VantMessage), TypeCode(1023), Attribute(MessageRoute::ToClient()),
    Member(1, IncidentId));

} // namespace Vantor
