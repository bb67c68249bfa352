/*
 * Adds the actions of board, shop, story and garage clean-up events to one type list, with one
 * call per group. A new event action has to be named here besides being declared in its own
 * header.
 */
#include "logic/actions/events/event_action_types.h"

#include "logic/actions/events/board_event_actions.h"
#include "logic/actions/events/garage_cleanup_actions.h"
#include "logic/actions/events/shop_event_actions.h"
#include "logic/actions/events/story_event_actions.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterEventActionTypes(TypeList& types) {
    types.Add<BoardEventPhaseNoted, SetGameEventSeenState, UpdateBoardEventLastSeenState, TryCompleteCurrentEventTask,
              TryClaimBoardEventLevelReward, ResolveBoardEvent, SkipBoardEventExtension,
              PlayerPreparePurchaseGameEventExtension>();
    types.Add<TryPlayerPurchaseEventShopOffer, TryClaimShopEventLevelReward, UpdateShopEventLastSeenState,
              ResolveShopEvent>();
    // ForceEndPlayerStoryEventAction derives from PlayerUnsynchronizedServerAction rather than
    // directly from PlayerAction, yet it is registered in the same way.
    types.Add<StartNewEventBoard, SetCurrentEventBoardToCollection, ForceEndPlayerStoryEventAction,
              EndCurrentEventBoard>();
    types.Add<StartGarageCleanupLevelAction, FillGarageCleanupBoardSlotAction, BuyNextGarageCleanupLevelAction,
              ClaimGarageCleanupSpawnerItemAction, GarageCleanupEventVisited>();
}

} // namespace GameLogic
