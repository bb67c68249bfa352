// What a player with a purpose does, and chance alone would hardly ever hit on: merging two items that match, bringing
// a task its items, buying something from start to end. Where it would take days to earn an item, a move cheats.
#pragma once

#include "logic/player/player_model.h"
#include "sdk/model/actions/player_action.h"
#include "tests/support/soak/dice.h"

namespace GameLogic {

class IMoveTable {
public:
    /// Stays the same object for the length of a move, and shows the effect of each action at once.
    virtual const PlayerModel& Player() = 0;
    /// True when the action succeeded.
    virtual bool Play(Shared<PlayerActionBase> action) = 0;

protected:
    ~IMoveTable() = default;
};

/// Plays any number of actions, perhaps none.
void MakePurposefulMove(IMoveTable& table, Dice& dice);

} // namespace GameLogic
