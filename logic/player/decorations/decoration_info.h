// An ornament that the player can win for the estate.
#pragma once

#include <string>

#include "logic/config/config_asset_pack_id.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/player/story/camera_targets.h"
#include "logic/vocabulary.h"
#include "sdk/core/references/game_config_data.h"

namespace GameLogic {

struct DecorationInfo : IGameConfigData<DecorationId> {
    GameLogic::DecorationId DecorationId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    /// Where it stands on the map.
    GameLogic::CameraTargetName CameraTargetName{};
    ConfigAssetPackId AssetPackId;
    Nullable<std::string> NameLocId;
    Nullable<std::string> DescLocId;

    GameLogic::DecorationId ConfigKey() const { return DecorationId; }
};
VANT_DECLARE(DecorationInfo);

} // namespace GameLogic
