/*
 * Adds the serializable types of timed events to the list that the caller passes in, grouped by
 * kind of event: first the shared ones, then those of board events, shop events and garage
 * cleanup. A new kind of event needs its info, its state and the player's set of states added
 * here.
 */
#include "logic/events/event_types.h"

#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/boards/board_info.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/event_dialogue_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterEventTypes(TypeList& types) {
    // The level types stand with the shared ones because board events and shop events both have a
    // track of levels.
    types.Add<BoardInfo, EventCurrencyInfo, EventDialogueInfo, EventLevelInfo, EventLevels, EventLevelsModel>();
    types.Add<BoardEventInfo, EventTaskInfo, BoardEventModel, PlayerBoardEventsModel>();
    types.Add<ShopEventInfo, EventOfferInfo, EventShopOfferPrecursorCondition, ShopEventModel, PlayerShopEventsModel,
              EventOfferModel, PlayerEventOfferModel>();
    types.Add<GarageCleanupEventInfo, GarageCleanupBoardRowInfo, GarageCleanupPatternSetInfo,
              GarageCleanupPatternRowInfo, GarageCleanupRewardInfo, GarageCleanupEventModel,
              PlayerGarageCleanupEventsModel>();
}

} // namespace GameLogic
