#include "client/map/decorations_library.h"

#include "client/ui/art/asset_pack_icons.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/player_model.h"

namespace Client::DecorationsLibrary {

Sprite GetIcon(GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player) {
    constexpr AssetPackIcons Icons{"decorations", "decorationId", "icons/gift"};
    return Icons.Get(decorationId, player.Config().Decorations.TryGetValue(decorationId));
}

} // namespace Client::DecorationsLibrary
