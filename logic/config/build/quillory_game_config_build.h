// The game's config build: which sheet feeds which entry of the shared and the server config.
#pragma once

#include <string>
#include <vector>

#include "logic/config/server_game_config.h"
#include "logic/config/shared_game_config.h"
#include "sdk/config/build/game_config_build.h"

namespace GameLogic {

struct QuilloryGameConfigBuildParameters final : GameConfigBuildParameters {
    bool IsIncremental() const override { return false; }
};
VANT_DECLARE(QuilloryGameConfigBuildParameters);

class QuilloryGameConfigBuild final
    : public GameConfigBuildTemplate<SharedGameConfig, ServerGameConfig, QuilloryGameConfigBuildParameters> {
public:
    /// Every sheet that the build fetches.
    static std::vector<std::string> SheetNames();

protected:
    Vantor::SpreadsheetParseOptions SpreadsheetParseOptions() const override;
    Task<> Build(GameConfigBuilder& shared, GameConfigBuilder* server,
                 const QuilloryGameConfigBuildParameters& parameters, const IGameConfigDataResolver& resolver) override;
};

} // namespace GameLogic
