/*
 * Instantiates the typed action bases for PlayerModel and describes the abstract classes built on
 * them. The header declares the same templates extern, so the units that include it rely on the
 * instantiations made here.
 */
#include "logic/actions/player_action.h"

#include "logic/player/player_model.h"
#include "sdk/serialization/table.h"

namespace Vantor {

using GameLogic::PlayerModel;

// These three must match the header's extern declarations one for one. An extern declaration with
// no instantiation behind it leaves its users with unresolved symbols when linking.
template class TypedPlayerAction<PlayerActionBase, PlayerModel>;
template class TypedPlayerAction<PlayerSynchronizedServerActionBase, PlayerModel>;
template class TypedPlayerAction<PlayerUnsynchronizedServerActionBase, PlayerModel>;

VANT_ABSTRACT(PlayerActionCore<PlayerModel>, "Vantor.Core.Player",
    Named("PlayerActionCore"), Arguments(PlayerModel), Base(PlayerActionBase));

VANT_ABSTRACT(PlayerSynchronizedServerActionCore<PlayerModel>, "Vantor.Core.Player",
    Named("PlayerSynchronizedServerActionCore"), Arguments(PlayerModel), Base(PlayerSynchronizedServerActionBase));

VANT_ABSTRACT(PlayerUnsynchronizedServerActionCore<PlayerModel>, "Vantor.Core.Player",
    Named("PlayerUnsynchronizedServerActionCore"), Arguments(PlayerModel), Base(PlayerUnsynchronizedServerActionBase));

} // namespace Vantor

namespace GameLogic {

VANT_ABSTRACT(PlayerAction, "GameLogic.Player.Actions",
    Base(PlayerActionCore<PlayerModel>));

VANT_ABSTRACT(PlayerUnsynchronizedServerAction, "GameLogic.Player.Actions",
    Base(PlayerUnsynchronizedServerActionCore<PlayerModel>));

} // namespace GameLogic
