/*
 * Registers two marker actions that the client issues, each with a tracking id.
 */
#include "sdk/model/actions/server_action_markers.h"

#include "sdk/model/actions/action_codes_core.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(PlayerSynchronizedServerActionMarker, "Vantor.Core.Player",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerSynchronizedServerActionMarker),
    Member(1, TrackingId));

// Member numbers count per class, so `TrackingId` is 1 here as well; the second member has no
// counterpart in the marker above.
VANT_CLASS(PlayerUnsynchronizedServerActionMarker, "Vantor.Core.Player",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerUnsynchronizedServerActionMarker),
    Member(1, TrackingId),
    Member(2, ClientExecutedAction));

} // namespace Vantor
