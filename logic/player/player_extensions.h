// Questions about a player, and small changes, that need several parts of the model or its config at once.
#pragma once

#include "logic/board/merge_board_id.h"
#include "logic/config/game_feature_id.h"

namespace GameLogic {

class BoardEventModel;
class InfiniteEnergyPlayerModifier;

namespace PlayerExtensions {

/// False for a feature that the config does not list.
bool FeatureEnabled(const PlayerModel& player, GameFeatureId feature);

/// Whether every slot with a listed price has been bought.
bool InventoryIsAtMaxSlots(const PlayerModel& player);

/// The first running event with that board, which holds the board's pocket. Null for the garage and the story events'
/// boards, whose pockets are the wallet's.
BoardEventModel* FindActiveEventOfBoard(PlayerModel& player, MergeBoardId boardId);

/// Null for an empty pocket, and for an item that the config does not have.
const ItemDefinition* FirstItemInPocket(const PlayerModel& player, MergeBoardId boardId,
                                        const BoardEventModel* boardEvent = nullptr);

const InfiniteEnergyPlayerModifier* InfiniteEnergyModifier(const PlayerModel& player);
bool HasInfiniteEnergy(const PlayerModel& player);
/// The epoch when the player has none.
VantTime GetEstimatedInfiniteEnergyEndTime(const PlayerModel& player);
/// Starts infinite energy now, or lengthens the one that is running.
InfiniteEnergyPlayerModifier& AddInfiniteEnergy(PlayerModel& player, VantDuration duration);

} // namespace PlayerExtensions
} // namespace GameLogic
