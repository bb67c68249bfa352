#include "sdk/connection/messages/incident_messages.h"

#include "sdk/serialization/table.h"

namespace Vantor {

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
