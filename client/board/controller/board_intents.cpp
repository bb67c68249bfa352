/*
 * Holds at most one wish of each kind until ProcessIntents carries them out in a fixed order,
 * ending with the pending drop. Each wish is taken out of its slot before it is handled, and a tap
 * normally leaves a selection behind for the step right after it. The actions report through the
 * shared act list, so a longer list after a call is how this code recognises success. The bar's
 * offer to undo a sale is kept in step with the player's state here too.
 */
#include "client/board/controller/board_intents.h"

#include <algorithm>

#include "client/analytics/builders/board_analytics.h"
#include "client/app/session/static_action_executor.h"
#include "client/board/bar/item_info_area.h"
#include "client/board/controller/board_drops.h"
#include "client/board/controller/board_selection.h"
#include "client/board/controller/board_status.h"
#include "client/board/controller/board_views.h"
#include "client/board/controller/shown_board.h"
#include "client/board/items/board_item_handler.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/alert_message.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/board/item_actions.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/collect_value.h"
#include "logic/board/behaviours/portal.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

namespace {

constexpr int32_t FirstRareLevel = 4;

StaticActionExecutor& Actions() {
    return StaticActionExecutor::Instance();
}

template <class T>
std::optional<T> Take(std::optional<T>& intent) {
    // The slot is empty before the work starts, so a wish runs once, and one recorded during the
    // work is not wiped out afterwards.
    return std::exchange(intent, std::nullopt);
}

// After such an act the tapped item is gone, so there is nothing to select in its cell.
bool UsesItemUp(const MergeBoardAct& act) {
    return act.BoardStepResult == BoardStepResult::ManualDecay || act.BoardStepResult == BoardStepResult::Collect;
}

// A level 3 item that neither activates nor spawns is common; the same item at level 4 is not.
bool IsCommon(const MergeItem& item) {
    return !item.Activation().SupportsActivation() && !item.Spawning().SupportsSpawning() &&
           item.Definition().LevelNumber < FirstRareLevel;
}

} // namespace

BoardIntents::BoardIntents(const ShownBoard& shown, BoardViews& views, BoardSelection& selection, BoardStatus& status,
                           BoardDrops& drops, const ReturnList<MergeBoardAct>& acts)
    : _shown(shown), _views(views), _selection(selection), _status(status), _drops(drops), _acts(acts) {}

// Must not be called while a merge confirmation is open, as it goes on to ResolvePending.
void BoardIntents::ProcessIntents() {
    // Read first, because taking the intents empties both slots.
    const bool touched = _tap || _select;
    // Before the selection, since handling a tap usually records one, which is then applied in the
    // same frame.
    if (const auto tap = Take(_tap)) ProcessClick(*tap);
    if (const auto cell = Take(_select)) ProcessSelection(*cell);
    if (const auto cell = Take(_sale)) ProcessSale(*cell);
    if (const auto cell = Take(_speedUp)) {
        ShownBoard::Log("Speed up");
        Actions().ExecuteAction(TryMasterFunctionsSpeedUpItemOnBoard(_shown.Id, *cell, _acts));
    }
    if (const auto cell = Take(_pocketEmptying)) ProcessPocketEmptying(*cell);
    // Comes after the sale on purpose of order: a touch ends the chance to undo, including that of
    // a sale made in the same frame.
    if (touched) ClearUndoSellState();
    _drops.ResolvePending();
    // Last, and in every frame, because any step above may have changed the coins or cleared the
    // sale.
    WithdrawAnUndoThatCannotBeDone();
}

// The intents hold a cell but no board, and are executed with the id of the board shown at that
// time. One that was left over would act on the same cell of the next board.
void BoardIntents::Abandon() {
    _views.CancelDrag();
    _drops.Abandon();
    _tap.reset();
    _select.reset();
    _sale.reset();
    _speedUp.reset();
    _pocketEmptying.reset();
}

// Sales, speed-ups, pocket moves and a pending drop stay recorded.
void BoardIntents::ForgetTapAndSelection() {
    _tap.reset();
    _select.reset();
}

void BoardIntents::ProcessClick(Tap tap) {
    const Coordinate cell = tap.Cell;
    // The item may have decayed since it was touched.
    const Shared<MergeItem> item = _shown.ItemAt(cell);

    switch (tap.Action) {
        case ProcessClickActionType::Activation: {
            ShownBoard::Log("Doing activation");
            // Measured before the action, which may change the board. It is only a suspicion: the
            // message also needs the action to have added no act, so a tap that did work never
            // reports a full board.
            const bool noRoom = item && item->Activation().CanBeActivated() &&
                                !HasRoomAround(item->Activation().GetActivationPlacementStyle(), cell);
            const std::size_t actsBefore = _acts->size();
            Actions().ExecuteAction(TryMergeBoardProcessActivationForCoordinate(_shown.Id, cell.X, cell.Y, _acts));
            if (noRoom && _acts->size() == actsBefore) TellThatTheBoardIsFull();
            _status.Hint().Stop();
            break;
        }
        case ProcessClickActionType::Chest: {
            ShownBoard::Log("Chest clicked");
            // A chest that is not ready to open does not count as lacking room, so tapping it on a
            // full board does not blame the space.
            const bool noRoom = item && item->Chest().IsChest() &&
                                item->Chest().IsReadyForOpen(ShownBoard::Player().CurrentTime()) &&
                                !HasRoomAround(MergeBoard::DefaultPlacement(), cell);
            const std::size_t actsBefore = _acts->size();
            Actions().ExecuteAction(TryMergeBoardProcessChestClickForCoordinate(_shown.Id, cell.X, cell.Y, _acts));
            if (noRoom && _acts->size() == actsBefore) TellThatTheBoardIsFull();
            break;
        }
        case ProcessClickActionType::Collectable:
            // Returns instead of breaking, so an item that has vanished is not followed by a
            // selection of its empty cell.
            if (!item) return;
            if (IsEventProgressItem(&item->Definition())) {
                const int32_t gain = EventProgressCollectValue::CalculateCollectValue(item->Definition());
                MergeAnalyticsExtensions::EventProgressGained(Analytics(), ShownBoard::Player(), gain);
            }
            Actions().ExecuteAction(TryMasterFunctionsCollectItemFromBoard(_shown.Id, cell, _acts));
            break;
        case ProcessClickActionType::UsePortal:
            if (!item || !item->IsPortal()) return;
            TravelThrough(*item);
            break;
        // Neither executes anything; the tap just selects the item below.
        case ProcessClickActionType::Bubble:
        case ProcessClickActionType::Nothing: break;
    }

    // A portal has stopped the board, unless it leads nowhere.
    if (_shown.ReadyForUpdates && std::ranges::none_of(*_acts, UsesItemUp)) _select = cell;
}

bool BoardIntents::HasRoomAround(const IPlacement& placement, Coordinate cell) const {
    const Ptr<MergeBoard> board = _shown.CurrentBoard();
    // Without a board the answer is that there is room, which keeps the message about a full board
    // away.
    return !board || placement.HasSpace(cell, *board);
}

// A tap that finds no free cell changes nothing on the board, so the player is told why.
void BoardIntents::TellThatTheBoardIsFull() {
    if (MessagingController* messages = MessagingController::Instance())
        messages->ShowAlertMessage(QString::fromStdString(LocMan::Get(NoRoomForProductKey)));
}

void BoardIntents::TravelThrough(const MergeItem& portal) {
    // Needs a portal: the features are read without a check, which ProcessClick has made with
    // IsPortal.
    const MergeBoardId target = portal.Definition().PortalFeatures->TargetBoardId;
    Hud::Instance()->TransitionToMergeBoard(ShownBoard::Player(), target, true);
}

void BoardIntents::ProcessSelection(Coordinate cell) {
    CLog::Log("[{0}] - Select [coordinate={1}]", "EngineBoardController", cell.ToString());
    _selection.SelectItemAt(cell);
    if (BoardItemHandler* view = _views.ViewAt(cell)) view->PlaySelectAnimation();
}

void BoardIntents::ProcessSale(Coordinate cell) {
    ShownBoard::Log("Sell");
    // Fetched before the sale, because the cell no longer holds the item afterwards and the bar
    // still needs to know whether it was common.
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    const std::size_t actsBefore = _acts->size();
    Actions().ExecuteAction(TryMasterFunctionsSellItemFromBoard(_shown.Id, cell, _acts));
    if (_acts->size() == actsBefore) return;

    // Deselecting empties the bar, so it has to come before the undo is put there.
    _selection.DeselectItem();
    if (ItemInfoArea* bar = _selection.ItemBar()) bar->SetUndoState(IsCommon(*item));
}

void BoardIntents::ProcessPocketEmptying(Coordinate cell) {
    ShownBoard::Log("Pocket emptying");
    const BoardEventModel* event = PlayerExtensions::FindActiveEventOfBoard(ShownBoard::Player(), _shown.Id);
    // The pocket may have been emptied since the button was pressed. The active event of the
    // board, if there is one, takes part in the lookup.
    if (ShownBoard::Player().Wallet->GetFirstItemInPocket(_shown.Id, event) == ItemType::None) return;

    Actions().ExecuteAction(TryToMovePocketItemToBoard(_shown.Id, cell, _acts));
    Hud::Instance()->RecheckPocketItemIcon();
}

// An undo needs a board, a remembered sale and enough money to return the price. After a sale for
// 5 coins, a player who has spent all but 3 cannot undo it.
bool BoardIntents::CanUndoSell() const {
    const Ptr<MergeBoard> board = _shown.CurrentBoard();
    const PlayerModel& player = ShownBoard::Player();
    if (!board || !player.ProgressState->CanUndoSell()) return false;

    const UndoableSale sale = player.ProgressState->GetUndoSellItem();
    // The price is worked out again from the remembered item and the config.
    const auto [currency, price] = board->SellPrice(*sale.Item, player.Config());
    return static_cast<bool>(player.Wallet->CanAfford(currency, price));
}

// An item taken out of the inventory makes the sale forgotten, and coins spent since may no longer pay its price back:
// the bar's undo would do nothing, so the bar shows nothing instead, with the strip of an event's board.
void BoardIntents::WithdrawAnUndoThatCannotBeDone() {
    ItemInfoArea* bar = _selection.ItemBar();
    if (bar && bar->OffersUndo() && !CanUndoSell()) _selection.DeselectItem();
}

void BoardIntents::UndoSell() {
    if (!CanUndoSell()) return;

    PlayerModel& player = ShownBoard::Player();
    // Kept as a copy, because the cell is needed after the action, when the player's state may
    // have forgotten the sale.
    const UndoableSale sale = player.ProgressState->GetUndoSellItem();
    const std::size_t actsBefore = _acts->size();
    Actions().ExecuteAction(TryMasterFunctionsUndoSellItem(_shown.Id, _acts));
    if (_acts->size() == actsBefore) return;

    _selection.SelectItemAt(sale.Cell);
    ClearUndoSellState();
}

void BoardIntents::ClearUndoSellState() {
    // The check spares an action for each touch made while there is no sale to forget.
    if (ShownBoard::Player().ProgressState->CanUndoSell()) Actions().ExecuteAction(ProgressStateClearUndoSellItem());
}

} // namespace Client
