#include "sdk/connection/messages/session_messages.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(SessionAcknowledgement, "Vantor.Core.Message",
    Member(1, NumReceived),
    Member(2, ChecksumForReceived));

VANT_CLASS(SessionResumptionInfo, "Vantor.Core.Message",
    Member(1, Token),
    Member(2, Acknowledgement));

VANT_CLASS(ScheduledMaintenanceMode, "Vantor.Core.Message",
    Member(1, StartAt),
    Member(2, EstimatedDurationInMinutes),
    Member(3, EstimationIsValid),
    Member(4, PlatformExclusions));

VANT_ABSTRACT(SessionControlMessage, "Vantor.Core.Message",
    Base(VantMessage));

VANT_CLASS(SessionAcknowledgementMessage, "Vantor.Core.Message",
    Base(SessionControlMessage), TypeCode(30), Attribute(MessageRoute::BothWays(MessageRoutingRule::Protocol)),
    Member(1, Acknowledgement));

VANT_CLASS(SessionPing, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(40), Attribute(MessageRoute::ToServer(MessageRoutingRule::Session)),
    Member(1, Id));

VANT_CLASS(SessionPong, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(41), Attribute(MessageRoute::ToClient()),
    Member(1, Id));

VANT_CLASS(ClientLifecycleHintPausing, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17300), Attribute(MessageRoute::ToServer(MessageRoutingRule::Session)),
    Member(1, MaxPauseDuration),
    Member(2, PauseReason));

VANT_CLASS(ClientLifecycleHintUnpausing, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17301), Attribute(MessageRoute::ToServer(MessageRoutingRule::Session)));

VANT_CLASS(ClientLifecycleHintUnpaused, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17302), Attribute(MessageRoute::ToServer(MessageRoutingRule::Session)));

VANT_CLASS(UpdateLocalizationVersions, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(9), Attribute(MessageRoute::ToClient()),
    Member(1, LocalizationVersions));

VANT_CLASS(UpdateScheduledMaintenanceMode, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(15), Attribute(MessageRoute::ToClient()),
    Member(1, ScheduledMaintenanceMode));

} // namespace Vantor
