// Turns what the player asked for since the last frame into player actions. Drops are in board_drops.cpp.
#include <algorithm>

#include "client/analytics/builders/board_analytics.h"
#include "client/app/session/main_state_manager.h"
#include "client/board/bar/item_info_area.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/items/board_item_handler.h"
#include "client/ui/hud/navigation_controller.h"
#include "logic/actions/board/item_actions.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/board/behaviours/collect_value.h"
#include "logic/board/behaviours/portal.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

namespace {

constexpr int32_t FirstRareLevel = 4;

MainStateManager& Game() {
    return *MainStateManager::Instance();
}

template <class T>
std::optional<T> Take(std::optional<T>& intent) {
    return std::exchange(intent, std::nullopt);
}

bool UsesItemUp(const MergeBoardAct& act) {
    return act.BoardStepResult == BoardStepResult::ManualDecay || act.BoardStepResult == BoardStepResult::Collect;
}

bool IsCommon(const MergeItem& item) {
    return !item.SupportsActivation() && !item.SupportsSpawning() && item.Definition().LevelNumber < FirstRareLevel;
}

} // namespace

void EngineBoardController::ProcessIntents() {
    const bool touched = _intents.Click || _intents.Selection;
    if (const auto tap = Take(_intents.Click)) ProcessClick(*tap);
    if (const auto cell = Take(_intents.Selection)) ProcessSelection(*cell);
    if (const auto cell = Take(_intents.Sale)) ProcessSale(*cell);
    if (const auto cell = Take(_intents.SpeedUp)) {
        Log("Speed up");
        Game().ExecuteAction(TryMasterFunctionsSpeedUpItemOnBoard(_boardId, *cell, _unprocessedActs));
    }
    if (const auto cell = Take(_intents.PocketEmptying)) ProcessPocketEmptying(*cell);
    if (touched) ClearUndoSellState();
    if (_intents.FinishedDrag) ResolveDrop();
}

void EngineBoardController::ProcessClick(Tap tap) {
    const Coordinate cell = tap.Cell;
    // The item may have decayed since it was touched.
    const Shared<MergeItem> item = ItemAt(cell);

    switch (tap.Action) {
        case ProcessClickActionType::Activation:
            Log("Doing activation");
            Game().ExecuteAction(
                TryMergeBoardProcessActivationForCoordinate(_boardId, cell.X, cell.Y, _unprocessedActs));
            _mergeHint.Stop();
            break;
        case ProcessClickActionType::Chest:
            Log("Chest clicked");
            Game().ExecuteAction(
                TryMergeBoardProcessChestClickForCoordinate(_boardId, cell.X, cell.Y, _unprocessedActs));
            break;
        case ProcessClickActionType::Collectable:
            if (!item) return;
            if (IsEventProgressItem(&item->Definition())) {
                const int32_t gain = EventProgressCollectValue::CalculateCollectValue(item->Definition());
                MergeAnalyticsExtensions::EventProgressGained(Analytics(), Player(), gain);
            }
            Game().ExecuteAction(TryMasterFunctionsCollectItemFromBoard(_boardId, cell, _unprocessedActs));
            break;
        case ProcessClickActionType::UsePortal:
            if (!item || !item->IsPortal()) return;
            TravelThrough(*item);
            break;
        case ProcessClickActionType::Bubble:
        case ProcessClickActionType::Nothing: break;
    }

    // A portal has stopped the board, unless it leads nowhere.
    if (_readyForUpdates && std::ranges::none_of(*_unprocessedActs, UsesItemUp)) _intents.Selection = cell;
}

void EngineBoardController::TravelThrough(const MergeItem& portal) {
    const MergeBoardId target = portal.Definition().PortalFeatures->TargetBoardId;
    NavigationController::Instance()->TransitionToMergeBoard(Player(), target, true);
}

void EngineBoardController::ProcessSelection(Coordinate cell) {
    CLog::Log("[{0}] - Select [coordinate={1}]", "EngineBoardController", cell.ToString());
    SelectItemAt(cell);
    if (BoardItemHandler* view = ViewAt(cell)) view->PlaySelectAnimation();
}

void EngineBoardController::ProcessSale(Coordinate cell) {
    Log("Sell");
    const Shared<MergeItem> item = ItemAt(cell);
    const std::size_t actsBefore = _unprocessedActs->size();
    Game().ExecuteAction(TryMasterFunctionsSellItemFromBoard(_boardId, cell, _unprocessedActs));
    if (_unprocessedActs->size() == actsBefore) return;

    DeselectItem();
    if (_itemInfoArea) _itemInfoArea->SetUndoState(IsCommon(*item));
}

void EngineBoardController::ProcessPocketEmptying(Coordinate cell) {
    Log("Pocket emptying");
    const BoardEventModel* event = PlayerExtensions::FindActiveEventOfBoard(Player(), _boardId);
    if (Player().Wallet->GetFirstItemInPocket(_boardId, event) == ItemType::None) return;

    Game().ExecuteAction(TryToMovePocketItemToBoard(_boardId, cell, _unprocessedActs));
    NavigationController::Instance()->RecheckPocketItemIcon();
}

} // namespace Client
