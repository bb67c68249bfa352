/*
 * Instantiates the player cores for the SDK's own model type and registers the tables of the
 * action bases. An attribute in a table says who issues the action, and the nearest one counts, so
 * the two server bases replace the client default of `PlayerActionBase`. The cores add no
 * attribute and thus pass on that of their base.
 */
#include "sdk/model/actions/player_action.h"

#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"

namespace Vantor {

// Belongs here because the cast in `InvokeExecute` needs the full model type, which the header
// only declares.
template class TypedPlayerAction<PlayerActionBase, IPlayerModelBase>;
template class TypedPlayerAction<PlayerSynchronizedServerActionBase, IPlayerModelBase>;
template class TypedPlayerAction<PlayerUnsynchronizedServerActionBase, IPlayerModelBase>;

// `Id` has number 100 to stay clear of the members of derived actions, which count from 1.
VANT_ABSTRACT(PlayerActionBase, "Vantor.Core.Player",
    Base(ModelAction), Attribute(ModelActionExecuteFlags::LeaderSynchronized),
    Member(100, Id));

VANT_ABSTRACT(PlayerSynchronizedServerActionBase, "Vantor.Core.Player",
    Base(PlayerActionBase), Attribute(ModelActionExecuteFlags::FollowerSynchronized));

VANT_ABSTRACT(PlayerUnsynchronizedServerActionBase, "Vantor.Core.Player",
    Base(PlayerActionBase), Attribute(ModelActionExecuteFlags::FollowerUnsynchronized));

// Without an attribute of its own it takes `FollowerSynchronized` from its base.
VANT_ABSTRACT(PlayerTransactionFinalizingActionBase, "Vantor.Core.Player",
    Base(PlayerSynchronizedServerActionBase));

VANT_ABSTRACT(PlayerActionCore<IPlayerModelBase>, "Vantor.Core.Player",
    Named("PlayerActionCore"), Arguments(IPlayerModelBase), Base(PlayerActionBase));

VANT_ABSTRACT(PlayerSynchronizedServerActionCore<IPlayerModelBase>, "Vantor.Core.Player",
    Named("PlayerSynchronizedServerActionCore"), Arguments(IPlayerModelBase), Base(PlayerSynchronizedServerActionBase));

VANT_ABSTRACT(PlayerUnsynchronizedServerActionCore<IPlayerModelBase>, "Vantor.Core.Player",
    Named("PlayerUnsynchronizedServerActionCore"), Arguments(IPlayerModelBase),
    Base(PlayerUnsynchronizedServerActionBase));

} // namespace Vantor
