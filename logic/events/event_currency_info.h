// A currency that belongs to an event. The wallet counts it under its id.
#pragma once

#include <string>

#include "logic/board/merge_board_id.h"
#include "logic/config/config_asset_pack_id.h"
#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"
#include "sdk/core/references/game_config_data.h"

namespace GameLogic {

struct EventCurrencyInfo : IGameConfigData<EventCurrencyId> {
    GameLogic::EventCurrencyId EventCurrencyId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    MergeBoardId EventBoardId;
    Nullable<std::string> NameLocId;
    Nullable<std::string> DescLocId;
    ConfigAssetPackId AssetPackId;

    GameLogic::EventCurrencyId ConfigKey() const { return EventCurrencyId; }
};
VANT_DECLARE(EventCurrencyInfo);

} // namespace GameLogic
