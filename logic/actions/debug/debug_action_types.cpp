/*
 * Registers the debug actions with the type list, in one Add call per group: boards, player state,
 * mails, events with their shops, and garage cleanup. A new debug action has to be added to one of
 * these calls to be registered by this function.
 */
#include "logic/actions/debug/debug_action_types.h"

#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/event_debug_actions.h"
#include "logic/actions/debug/garage_cleanup_debug_actions.h"
#include "logic/actions/debug/mail_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterDebugActionTypes(TypeList& types) {
    // ReplaceItemsOnBoard is named with its Development namespace, which tells the player action
    // from the director action of the same name.
    types.Add<SkipGameTimeDebug, AddItemToBoardDebug, RemoveItemFromBoardDebug, ResetBoardDebug,
              RestoreGarageBoardFromExisting, ActivateItem, AddChestsToPocket, AddNeededHalloweenTaskItemsToBoard,
              Development::ReplaceItemsOnBoard>();
    types.Add<MakeHotspotVisibleDebug, ForceCompleteCompleteHotspotDebug, ChangePlayerLevelTo,
              ForceCompleteGameFeatureUnlocks, AddAllHalloweenDecorations, DiscoverAllItems, UndiscoverAllItems,
              DeclaimItemDiscoveryRewards, AddCurrencyDebug, RemoveAllCurrencyDebug, PlayerForceSyncFailure>();
    types.Add<AddDebugPlayerMails, AddDebugRemoveResources, AddSurveyMailAction>();
    // Board events and shop events share this call, along with the actions that change an event's
    // points, progress or time left.
    types.Add<StartBoardEvent, EndBoardEvent, DebugReachTargetBoardEventLevel, DebugCompleteCurrentEventTask,
              TryCompleteCurrentAvailableGameEventTasks, StartShopEvent, EndShopEvent, DebugReachTargetShopEventLevel,
              DebugPlayerPurchaseEventShopOffer, DebugPlayerExpireShopOffer, AddEventPoints, ReduceEventTimeLeft,
              AddCurrentEventProgress>();
    types.Add<FillRandomGarageCleanupBoardSlot, ClearGarageCleanupBoard, ResetGarageCleanupLevel>();
}

} // namespace GameLogic
