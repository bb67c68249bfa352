// The bases of the game's actions. docs/model.md says how to write one.
#pragma once

#include "logic/actions/action_result.h"
#include "logic/vocabulary.h"
#include "sdk/model/actions/player_action.h"

namespace Vantor {

extern template class TypedPlayerAction<PlayerActionBase, GameLogic::PlayerModel>;
extern template class TypedPlayerAction<PlayerSynchronizedServerActionBase, GameLogic::PlayerModel>;
extern template class TypedPlayerAction<PlayerUnsynchronizedServerActionBase, GameLogic::PlayerModel>;
VANT_DECLARE(PlayerActionCore<GameLogic::PlayerModel>);
VANT_DECLARE(PlayerSynchronizedServerActionCore<GameLogic::PlayerModel>);
VANT_DECLARE(PlayerUnsynchronizedServerActionCore<GameLogic::PlayerModel>);

} // namespace Vantor

namespace GameLogic {

/// Started by the client and replayed by the server.
class PlayerAction : public PlayerActionCore<PlayerModel> {};
VANT_DECLARE(PlayerAction);

/// Executed by the server at once and by the client on its current tick.
class PlayerUnsynchronizedServerAction : public PlayerUnsynchronizedServerActionCore<PlayerModel> {};
VANT_DECLARE(PlayerUnsynchronizedServerAction);

} // namespace GameLogic
