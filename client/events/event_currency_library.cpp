#include "client/events/event_currency_library.h"

#include "client/ui/art/asset_pack_icons.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/event_currency_info.h"
#include "logic/player/player_model.h"

namespace Client::EventCurrencyLibrary {

Sprite GetSprite(GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player) {
    constexpr AssetPackIcons Icons{"event_currencies", "eventCurrencyId", "items/event_progress_02"};
    return Icons.Get(currencyId, player.Config().EventCurrencies.TryGetValue(currencyId));
}

} // namespace Client::EventCurrencyLibrary
