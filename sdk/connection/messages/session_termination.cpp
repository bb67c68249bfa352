/*
 * Registers the notice that ends a session and the reasons it can carry. A reason has no data, so
 * its type code alone tells the client why the session ended.
 */
#include "sdk/connection/messages/session_termination.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(SessionForceTerminateReason, "Vantor.Core.Message");

// AllowNoMembers states that the empty table is intended. Codes 1 to 10 count among the reasons
// only, apart from the codes of messages.
VANT_CLASS(SessionForceTerminateReason::ReceivedAnotherConnection, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(1), AllowNoMembers);

VANT_CLASS(SessionForceTerminateReason::KickedByAdminAction, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(2), AllowNoMembers);

VANT_CLASS(SessionForceTerminateReason::InternalServerError, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(3), AllowNoMembers);

// A reason in its own right with code 4, and so different from a message whose reason is null.
VANT_CLASS(SessionForceTerminateReason::Unknown, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(4), AllowNoMembers);

VANT_CLASS(SessionForceTerminateReason::ClientTimeTooFarBehind, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(5), AllowNoMembers);

VANT_CLASS(SessionForceTerminateReason::ClientTimeTooFarAhead, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(6), AllowNoMembers);

VANT_CLASS(SessionForceTerminateReason::SessionTooLong, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(7), AllowNoMembers);

VANT_CLASS(SessionForceTerminateReason::PlayerBanned, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(8), AllowNoMembers);

VANT_CLASS(SessionForceTerminateReason::MaintenanceModeStarted, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(9), AllowNoMembers);

VANT_CLASS(SessionForceTerminateReason::PauseDeadlineExceeded, "Vantor.Core.Message",
    Base(SessionForceTerminateReason), TypeCode(10), AllowNoMembers);

// The reason is written through its base type: a ban, for example, is told apart by code 8.
VANT_CLASS(SessionForceTerminateMessage, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(105), Attribute(MessageRoute::ToClient()),
    Member(1, Reason));

} // namespace Vantor
