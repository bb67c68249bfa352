/*
 * Defines how the player messages are serialized and where they are routed. Requests, flushes and
 * mismatch details go to the server entity of the player that the client owns, and the others with
 * a route go to the client. Type codes tell messages apart and member numbers tell members apart,
 * so client and server have to agree on both.
 */
#include "sdk/model/client/player_messages.h"

#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

MessageRoute ToOwnedPlayer() {
    return MessageRoute::ToServer(MessageRoutingRule::OwnedPlayer);
}

} // namespace

PlayerFlushActions::PlayerFlushActions(const std::vector<Operation>& operations, std::vector<uint32_t> checksums,
                                       int32_t logicVersion)
    : Operations(operations, VantSerializationFlags::SendOverNetwork, logicVersion), Checksums(std::move(checksums)) {}

// The step is left out because an operation is recorded at its first step, so tick and operation
// index suffice to name its start.
VANT_STRUCT(PlayerFlushActions::Operation, "Vantor.Core.Player",
    Member(1, Action),
    Member(2, NumSteps),
    Member(3, StartTick),
    Member(4, OperationIndex));

VANT_CLASS(PlayerFlushActions, "Vantor.Core.Player",
    Base(VantMessage), TypeCode(200), Attribute(ToOwnedPlayer()),
    Member(1, Operations),
    Member(2, Checksums, AsArray));

// The three numbers together name one journal position. The step counts, since an acknowledgement
// can refer to a point within an operation.
VANT_CLASS(PlayerAckActions, "Vantor.Core.Player",
    Base(VantMessage), TypeCode(201), Attribute(MessageRoute::ToClient()),
    Member(1, UntilPositionTick),
    Member(2, UntilPositionOperation),
    Member(3, UntilPositionStep));

// Has the same members as the synchronized message below. The type alone selects the overload of
// ExecuteServerAction, and with it the marker that the flush sends back.
VANT_CLASS(PlayerExecuteUnsynchronizedServerAction, "Vantor.Core.Player",
    Base(VantMessage), TypeCode(203), Attribute(MessageRoute::ToClient()),
    Member(1, Action),
    Member(2, TrackingId));

VANT_CLASS(PlayerEnqueueSynchronizedServerAction, "Vantor.Core.Player",
    Base(VantMessage), TypeCode(207), Attribute(MessageRoute::ToClient()),
    Member(1, Action),
    Member(2, TrackingId));

VANT_CLASS(PlayerChecksumMismatch, "Vantor.Core.Player",
    Base(VantMessage), TypeCode(104), Attribute(MessageRoute::ToClient()),
    Member(1, Tick),
    Member(2, ActionIndex),
    Member(3, AfterState),
    Member(4, BeforeState));

VANT_CLASS(PlayerChecksumMismatchDetails, "Vantor.Core.Player",
    Base(VantMessage), TypeCode(106), Attribute(ToOwnedPlayer()),
    Member(1, TickNumber),
    Member(2, Action),
    Member(3, PlayerModelDiff));

VANT_CLASS(PlayerChangeOwnNameRequest, "Vantor.Core.Player",
    Base(VantMessage), TypeCode(204), Attribute(ToOwnedPlayer()),
    Member(1, NewName));

// Has no members, since the route already determines which player is meant.
VANT_CLASS(PlayerScheduleDeletionRequest, "Vantor.Core.Player",
    Base(VantMessage), TypeCode(205), Attribute(ToOwnedPlayer()));

VANT_CLASS(PlayerCancelScheduledDeletionRequest, "Vantor.Core.Player",
    Base(VantMessage), TypeCode(206), Attribute(ToOwnedPlayer()));

// Has neither a message base nor a type code, so it is not a message in its own right.
VANT_CLASS(PlayerPendingSynchronizedServerActions, "Vantor.Core.Player",
    Member(1, PendingActions, AsArray));

} // namespace Vantor
