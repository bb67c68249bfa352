/*
 * Registers the messages that start, resume or abort a session with the serializer, and holds the
 * one constructor among them that checks its input. A start request is answered by a success or a
 * failure carrying the same query id; a resume request is answered by a success or a failure
 * without one. Client messages are routed to the server under the protocol rule, and the answers
 * are routed to the client. Type codes and member numbers belong to the serialized form, so both
 * ends must agree on them.
 */
#include "sdk/connection/messages/session_protocol_messages.h"

#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace Vantor {

SessionProtocol::SessionStartRequest::SessionStartRequest(int32_t queryId, Nullable<std::string> deviceModel,
                                                          Nullable<PlayerTimeZoneInfo> timeZoneInfo,
                                                          SessionResourceProposal resourceProposal, bool isDryRun,
                                                          Shared<const ISessionStartRequestGamePayload> gamePayload,
                                                          CompressionAlgorithmSet supportedArchiveCompressions,
                                                          Vantor::ClientAppPauseStatus clientAppPauseStatus)
    : QueryId(queryId),
      DeviceModel(std::move(deviceModel)),
      TimeZoneInfo(std::move(timeZoneInfo)),
      ResourceProposal(std::move(resourceProposal)),
      IsDryRun(isDryRun),
      GamePayload(std::move(gamePayload)),
      SupportedArchiveCompressions(std::move(supportedArchiveCompressions)),
      ClientAppPauseStatus(clientAppPauseStatus) {
    // Tests the member and not the parameter, which has already been moved from. The throw means
    // that no request built here lacks a time zone.
    if (!TimeZoneInfo) throw ArgumentNullException("timeZoneInfo");
}

VANT_ABSTRACT(ISessionStartSuccessGamePayload, "Vantor.Core.Message");

// Code 1 counts among the success payloads only and cannot clash with the message codes below.
// Hide keeps the token out of printed output.
VANT_CLASS(SessionStartInfo, "Vantor.Core.Message",
    Base(ISessionStartSuccessGamePayload), TypeCode(1),
    Member(1, ZVIDGameAccountToken, Hide));

// Has no type code because it is abstract; a concrete payload needs one of its own, as
// SessionStartInfo has for the answer.
VANT_ABSTRACT(SessionProtocol::ISessionStartRequestGamePayload, "Vantor.Core.Message");

VANT_CLASS(SessionProtocol::SessionStartRequest, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(16), Attribute(MessageRoute::ToServer(MessageRoutingRule::Protocol)),
    Member(1, QueryId),
    Member(2, DeviceModel),
    Member(3, TimeZoneInfo),
    Member(4, ResourceProposal),
    Member(5, IsDryRun),
    Member(6, GamePayload),
    Member(7, SupportedArchiveCompressions),
    Member(8, ClientAppPauseStatus));

// Has neither type code nor route: it travels only as a field of SessionStartSuccess, where its
// type is already known.
VANT_CLASS(SessionProtocol::InitialPlayerState, "Vantor.Core.Message",
    Member(1, PlayerModel),
    Member(2, CurrentOperation));

VANT_CLASS(SessionProtocol::ActiveExperimentInfo, "Vantor.Core.Message",
    Member(1, ExperimentId),
    Member(2, VariantId),
    Member(3, ExperimentAnalyticsId),
    Member(4, VariantAnalyticsId));

// Member numbers do not follow position: they go from 6 to 8, so LocalizationVersions, the seventh
// field, has number 8.
VANT_CLASS(SessionProtocol::SessionStartSuccess, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17), Attribute(MessageRoute::ToClient()),
    Member(1, QueryId),
    Member(2, LogicVersion),
    Member(3, SessionToken),
    Member(4, ScheduledMaintenanceMode),
    Member(5, PlayerId),
    Member(6, PlayerState),
    Member(8, LocalizationVersions),
    Member(9, ActiveExperiments),
    Member(10, DeveloperMaintenanceBypass),
    Member(11, GamePayload));

VANT_CLASS(SessionProtocol::SessionStartFailure, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(18), Attribute(MessageRoute::ToClient()),
    Member(1, QueryId),
    Member(2, Reason),
    Member(3, ResourceCorrection),
    Member(4, DebugOnlyErrorMessage));

// Carries no query id, so its answer cannot be matched by number as a start's can.
VANT_CLASS(SessionProtocol::SessionResumeRequest, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(19), Attribute(MessageRoute::ToServer(MessageRoutingRule::Protocol)),
    Member(1, SessionToResume));

VANT_CLASS(SessionProtocol::SessionResumeSuccess, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(20), Attribute(MessageRoute::ToClient()),
    Member(1, ServerSessionAcknowledgement),
    Member(2, SessionToken),
    Member(3, ScheduledMaintenanceMode));

VANT_CLASS(SessionProtocol::SessionResumeFailure, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(21), Attribute(MessageRoute::ToClient()));

// The abort and its trailer are two messages with codes of their own, 42 and 43, and both go to
// the server.
VANT_CLASS(SessionProtocol::SessionStartAbort, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(42), Attribute(MessageRoute::ToServer(MessageRoutingRule::Protocol)),
    Member(1, HasReasonTrailer));

VANT_CLASS(SessionProtocol::SessionStartAbortReasonTrailer, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(43), Attribute(MessageRoute::ToServer(MessageRoutingRule::Protocol)),
    Member(1, IncidentId),
    Member(2, Incident));

} // namespace Vantor
