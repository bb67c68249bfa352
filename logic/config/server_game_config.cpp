/*
 * Registers the server's settings and entries. `Globals` goes by the entry name `ServerGlobals`,
 * the name that the build uses.
 */
#include "logic/config/server_game_config.h"

#include "sdk/config/game_config_table.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(ServerGlobals, "GameLogic.Config",
    Member(1, RewardItemBoards));

VANT_GAME_CONFIG(ServerGameConfig,
    Entry(PlayerExperiments),
    Entry(Globals, .EntryName = "ServerGlobals"));

} // namespace GameLogic
