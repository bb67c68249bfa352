#include "sdk/connection/messages/request_messages.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(VantRequest, "Vantor.Core.Message");

VANT_ABSTRACT(VantResponse, "Vantor.Core.Message");

VANT_ABSTRACT(VantRequestMessage, "Vantor.Core.Message",
    Base(VantMessage),
    Member(150, Id),
    Member(151, Payload));

VANT_ABSTRACT(VantResponseMessage, "Vantor.Core.Message",
    Base(VantMessage),
    Member(150, RequestId),
    Member(151, Payload));

VANT_CLASS(SessionVantRequestMessage, "Vantor.Core.Message",
    Base(VantRequestMessage), TypeCode(110), Attribute(MessageRoute::ToServer(MessageRoutingRule::Session)));

VANT_CLASS(SessionVantResponseMessage, "Vantor.Core.Message",
    Base(VantResponseMessage), TypeCode(111), Attribute(MessageRoute::ToClient()));

VANT_CLASS(DevOverwritePlayerStateRequest, "Vantor.Core.Message",
    Base(VantRequest), TypeCode(3),
    Member(1, EntityArchiveJson));

VANT_CLASS(DevOverwritePlayerStateResponse, "Vantor.Core.Message",
    Base(VantResponse), TypeCode(4),
    Member(1, FailureReason));

} // namespace Vantor
