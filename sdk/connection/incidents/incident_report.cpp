/*
 * Holds the serialization tables of the incident reports and condenses a report into the header
 * that is announced. The base table is abstract, and each concrete report adds a type code, which
 * lets a stored file be read as the base type and still come back as the right class. The header
 * takes its type, subtype and reason from virtual methods, so each kind of report decides what
 * they say.
 */
#include "sdk/connection/incidents/incident_report.h"

#include "sdk/connection/incidents/incident_util.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/table.h"

namespace Vantor {

// The tag counts, not the position: Message is 2 although it follows Level, which is 3.
VANT_CLASS(ClientLogEntry, "Vantor.Core.Debugging",
    Member(1, Timestamp),
    Member(3, Level),
    Member(2, Message),
    Member(4, StackTrace));

VANT_CLASS(IncidentGameConfigInfo, "Vantor.Core.Debugging",
    Member(1, SharedConfigBaselineVersion),
    Member(2, SharedConfigPatchesVersion),
    Member(3, ExperimentMemberships));

// Base tags start at 100, clear of the derived reports, which use 1 to 12.
VANT_ABSTRACT(PlayerIncidentReport, "Vantor.Core.Debugging",
    Member(100, IncidentId),
    Member(102, OccurredAt),
    Member(103, ClientLogEntries),
    Member(104, ClientSystemInfo),
    Member(105, ClientPlatformInfo),
    Member(106, GameConfigInfo));

// A lost connection and a failed session start carry the same members under the same tags: only their type codes
// tell them apart.
// clang-format off
#define VANT_NETWORK_FAILURE_MEMBERS \
    Member(4, ErrorType),            \
    Member(1, NetworkError),         \
    Member(2, Endpoint),             \
    Member(3, NetworkReachability),  \
    Member(5, NetworkReport),        \
    Member(6, TlsPeerDescription)
// clang-format on

VANT_CLASS(PlayerIncidentReport::TerminalNetworkError, "Vantor.Core.Debugging",
    Base(PlayerIncidentReport),
    TypeCode(1),
    VANT_NETWORK_FAILURE_MEMBERS);

VANT_CLASS(PlayerIncidentReport::UnhandledExceptionError, "Vantor.Core.Debugging",
    Base(PlayerIncidentReport),
    TypeCode(2),
    Member(3, ExceptionName),
    Member(1, ExceptionMessage),
    Member(2, StackTrace));

VANT_CLASS(PlayerIncidentReport::SessionCommunicationHanged, "Vantor.Core.Debugging",
    Base(PlayerIncidentReport),
    TypeCode(3),
    Member(1, IssueType),
    Member(2, IssueInfo),
    Member(9, DebugDiagnostics),
    Member(10, RoundtripEstimate),
    Member(11, ServerGateway),
    Member(4, NetworkReachability),
    Member(12, TlsPeerDescription),
    Member(6, SessionToken),
    Member(7, PingId),
    Member(8, ElapsedSinceCommunication));

VANT_CLASS(PlayerIncidentReport::SessionStartFailed, "Vantor.Core.Debugging",
    Base(PlayerIncidentReport),
    TypeCode(4),
    VANT_NETWORK_FAILURE_MEMBERS);

#undef VANT_NETWORK_FAILURE_MEMBERS

// The time is taken from the id and not from the OccurredAt member, so the header agrees with its
// id whatever the member holds.
PlayerIncidentHeader PlayerIncidentReport::Header() const {
    PlayerIncidentHeader header{
        .IncidentId = IncidentId,
        .Type = Type(),
        .SubType = SubType(),
        .Reason = GetReason(),
        .OccurredAt = PlayerIncidentUtil::GetOccurredAtFromIncidentId(IncidentId),
    };
    // Only the header's copy is shortened; the report keeps the full reason.
    if (header.Reason) header.Reason = PlayerIncidentUtil::TruncateReason(*header.Reason);
    return header;
}

// "A\nB" gives "A". Without a line break `find` returns npos and the whole trace is used. A null
// trace gives an empty reason, not a null one.
Nullable<std::string> PlayerIncidentReport::UnhandledExceptionError::GetReason() const {
    const std::string_view trace = StackTrace.OrEmpty();
    return std::string(Trim(trace.substr(0, trace.find('\n'))));
}

} // namespace Vantor
