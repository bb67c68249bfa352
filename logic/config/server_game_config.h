// The config that only the server loads: the experiments, and its own settings.
#pragma once

#include "logic/board/merge_board_id.h"
#include "sdk/config/server_game_config_base.h"

namespace GameLogic {

struct ServerGlobals : GameConfigKeyValue {
    Nullable<std::vector<MergeBoardId>> RewardItemBoards;
};
VANT_DECLARE(ServerGlobals);

class ServerGameConfig final : public IServerGameConfig {
public:
    VANT_DECLARE_GAME_CONFIG(ServerGameConfig);

    GameConfigStructure<ServerGlobals> Globals;
};

} // namespace GameLogic
