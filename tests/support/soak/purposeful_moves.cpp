/*
 * Plays one randomly chosen move as a short chain of actions, each picked from the player's state
 * as the earlier ones left it. Mover rolls once to choose a move by weight; the move then reads
 * the board and the progress through references and hands its actions to the table. Items that a
 * task, hotspot or event still needs are conjured in the garage with debug actions. Where the
 * result of Play is not checked, a refusal simply lets the move go on. All chance comes from the
 * dice passed in, so the same seed and the same state lead to the same move.
 */
#include "tests/support/soak/purposeful_moves.h"

#include "logic/actions/board/buy_actions.h"
#include "logic/actions/board/drag_actions.h"
#include "logic/actions/board/item_actions.h"
#include "logic/actions/board/set_active_merge_board.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/actions/events/garage_cleanup_actions.h"
#include "logic/actions/operations/hotspot_operations.h"
#include "logic/actions/progress/daily_task_actions.h"
#include "logic/actions/progress/hotspot_actions.h"
#include "logic/actions/shop/offer_actions.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/items/merge_item.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/story/scripted_event.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/offers/player_quillory_offers_group_model.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/features/mail/player_mail_item.h"
#include "sdk/features/offers/offer_actions.h"
#include "sdk/features/purchases/finish_purchase_actions.h"
#include "sdk/features/purchases/player_in_app_purchased.h"
#include "sdk/features/purchases/prepare_purchase_actions.h"
#include "tests/support/soak/action_dealer.h"

namespace GameLogic {
namespace {

// Lives for a single move. The player, the config and the board in view are therefore looked up
// once, and the references to them show what each action changed without being fetched again.
class Mover {
public:
    Mover(IMoveTable& table, Dice& dice) : _table(table), _dice(dice) {}

    // The weights are relative, so a move can be added or changed without touching the others. At
    // present they add up to 100, which makes each one a percentage.
    void Move() {
        struct WeightedMove {
            int32_t Weight;
            void (Mover::*Make)();
        };
        static constexpr WeightedMove Moves[] = {
            {24, &Mover::Merge},     {30, &Mover::Tap},         {6, &Mover::Drag},        {8, &Mover::EmptyPocket},
            {6, &Mover::TryAnyItem}, {3, &Mover::UseInventory}, {3, &Mover::SwitchBoard}, {3, &Mover::TopUp},
            {4, &Mover::Renovate},   {1, &Mover::DoDailyTask},  {3, &Mover::PlayEvent},   {3, &Mover::CleanUp},
            {1, &Mover::BuyProduct}, {2, &Mover::BuyOffer},     {3, &Mover::ReadMail},
        };
        int32_t total = 0;
        for (const WeightedMove& move : Moves) total += move.Weight;

        // Each weight takes its share off the roll until it drops below zero. A roll of 60 goes to
        // 36 after Merge, 6 after Tap and 0 after Drag, then to -8 at EmptyPocket, which is
        // played. Since the roll is less than the total, some move is always reached.
        int32_t roll = _dice.Below(total);
        for (const WeightedMove& move : Moves) {
            roll -= move.Weight;
            if (roll < 0) return (this->*move.Make)();
        }
    }

private:
    // Wraps a copy of the action in the shared pointer that the table expects. The result is true
    // only when the action succeeded, and callers use it to choose a fallback or to stop.
    template <class TAction>
    bool Play(TAction action) {
        return _table.Play(MakeShared<TAction>(std::move(action)));
    }

    // Looks only for a non-null item, so locked ones and those in bubbles count too. The list is a
    // snapshot: after an action has moved or removed something it has to be made again.
    std::vector<Coordinate> OccupiedCells() const {
        return MergeBoardFinder::FindAll(_board.GetBoardItems(),
                                         [](Ptr<const MergeItem> item) { return item != nullptr; });
    }

    /// Takes the place of some item when the board is full.
    Coordinate Conjure(MergeBoardId boardId, ItemType type) {
        const MergeBoard& board = *_player.TryGetMergeBoard(boardId);
        const BoardSize size = board.BoardDimensions();
        // Only one of the two branches is evaluated, so this statement still rolls once. On a full
        // board the roll is an index over every cell: a board of 7 by 9 would give 0 to 62.
        const Coordinate cell = board.HasEmptySpace() ? _dice.Pick(board.GetAllEmptySlots())
                                                      : board.GetCoord(_dice.Below(size.Width * size.Height));
        Play(AddItemToBoardDebug(boardId, cell, type, ItemVisibility::Visible, /*inBubble=*/false));
        // The cell is returned whether or not the action succeeded, so a caller has to look at
        // what really lies there.
        return cell;
    }

    // Tops up the garage, whichever board is in view. Only what is missing is added: with an
    // amount of 3 and one visible item outside a bubble, the loop runs for i = 1 and 2. With
    // enough at hand it does nothing.
    void Supply(ItemType type, int32_t amount) {
        const int32_t atHand = _player.GarageMergeBoard->CountVisibleItemsOfType(type, /*areBubbleItemsAllowed=*/false);
        for (int32_t i = atHand; i < amount; ++i) Conjure(MergeBoardId::Garage, type);
    }

    void Merge() {
        const std::vector<Coordinate> cells = OccupiedCells();
        // Tries as many random sources as there are items, and the same one may come up twice. A
        // board with few pairs may therefore end without a merge, and an empty one skips the loop.
        for (size_t attempt = 0; attempt < cells.size(); ++attempt) {
            const Coordinate from = _dice.Pick(cells);
            for (const Coordinate to : cells) {
                if (_board.GetMoveResult(from, to) != MergeResult::MergeHappens) continue;
                Play(TryMergeBoardMerge(_boardId, from, to, MakeReturnList<MergeBoardAct>()));
                // One merge is enough for a move, and it also makes the list of cells out of date.
                return;
            }
        }
    }

    void Drag() { DragFrom(_dice.Pick(OccupiedCells())); }

    void DragFrom(Coordinate from) {
        const std::vector<Coordinate> cells = OccupiedCells();
        for (const Coordinate to : cells) {
            // A refused sink does not end the search; the next cell that looks valid is tried.
            // Only a sink that succeeded ends the drag here.
            if (_board.WouldBeValidSinkAttempt(from, to) && Play(TryMergeBoardSink(_boardId, from, to))) return;
        }
        // The cell may be empty, as when Drag had no items to pick from and passed on a default
        // coordinate. The code below then goes straight to a move or a swap.
        const Shared<MergeItem> item = _board.TryGetItem(from);
        if (item && item->Consumable().IsConsumable()) {
            Play(TryMergeBoardConsumeIn(_boardId, from, _dice.Pick(cells)));
        } else if (_board.HasEmptySpace() && _dice.OneIn(2)) {
            // The dice are rolled only if there is an empty cell, so a full board always leads to
            // the swap below.
            Play(TryMergeBoardMove(_boardId, from, _dice.Pick(_board.GetAllEmptySlots())));
        } else {
            Play(TryMergeBoardSwap(_boardId, from, _dice.Pick(cells)));
        }
    }

    void Tap() {
        const std::vector<Coordinate> producers = _board.FindAllActivableAndVisibleItems();
        // Rolled in a statement of its own, because the pick below rolls again. Producers get half
        // of the taps when there are some; the other half goes to any item, which may be a
        // producer as well.
        const bool wantsProducer = !producers.empty() && _dice.OneIn(2);
        TapAt(_dice.Pick(wantsProducer ? producers : OccupiedCells()));
    }

    // The first case that fits decides, so their order matters: a chest inside a bubble is treated
    // as a bubble, and a locked one is unlocked before it is opened as a chest.
    void TapAt(Coordinate cell) {
        const Shared<MergeItem> item = _board.TryGetItem(cell);
        if (!item) return;

        if (item->Bubble().IsInsideBubble()) {
            Play(ProcessBubbleClick(_boardId, cell));
        } else if (item->IsItemLocked()) {
            Play(ProcessUnlockItem(_boardId, cell));
        } else if (item->Chest().IsChest()) {
            // The fast opening is tried only when a normal start is refused. The click follows in
            // either case.
            if (!Play(TryToStartChestOpen(_boardId, cell))) Play(TryToFastOpenChest(_boardId, cell));
            Play(TryMergeBoardProcessChestClickForCoordinate(_boardId, cell.X, cell.Y));
        } else if (item->IsCollectable()) {
            Play(TryMasterFunctionsCollectItemFromBoard(_boardId, cell));
        } else if (item->Activation().SupportsActivation() && _board.HasEmptySpace()) {
            // An item that is not ready is sped up first, and the activation is tried even if that
            // was refused.
            if (!item->Activation().CanBeActivated()) Play(TryMasterFunctionsSpeedUpItemOnBoard(_boardId, cell));
            Play(TryMergeBoardProcessActivationForCoordinate(_boardId, cell.X, cell.Y));
        } else if (!_board.HasEmptySpace()) {
            // Reached on a full board by items that fit no case above, including those that could
            // be activated if there were room. Selling one frees a cell; with room on the board
            // such items are left alone.
            Play(TryMasterFunctionsSellItemFromBoard(_boardId, cell));
        }
    }

    /// Brings the rare kinds of item into play.
    void TryAnyItem() {
        const Coordinate cell = Conjure(_boardId, _dice.Pick(_config.Items.Keys()));
        // Conjure has already rolled for the item and its cell, so this roll comes after both in
        // every build.
        _dice.OneIn(2) ? TapAt(cell) : DragFrom(cell);
    }

    void EmptyPocket() {
        // Room has to be made before the next line, which searches the board anew for the slot
        // that the pocket item goes to.
        if (!_board.HasEmptySpace()) Play(RemoveItemFromBoardDebug(_boardId, _dice.Pick(OccupiedCells())));
        Play(TryToMovePocketItemToBoard(_boardId, _board.FindFirstEmptySlot()));
    }

    void UseInventory() {
        // With an empty inventory this is a default entry, so the null check on its item sends the
        // move to the other branch, which stores an item instead.
        const auto entry = _dice.Pick(_player.GarageBoardInventory->Entries);
        if (entry.Item && _dice.OneIn(2)) {
            Play(TryMasterFunctionsMoveItemFromInventoryToBoard(_boardId, entry.Item->ItemType()));
        } else {
            Play(TryMasterFunctionsMoveItemFromBoardToInventory(_boardId, _dice.Pick(OccupiedCells())));
        }
    }

    void SwitchBoard() {
        const Ptr<MergeBoard> board = _dice.Pick(_player.GetMergeBoards());
        // The garage gets at least half of the switches, and all of them when there is no board to
        // pick.
        Play(SetActiveMergeBoard(board && _dice.OneIn(2) ? board->GetBoardIdentifier() : MergeBoardId::Garage));
    }

    void TopUp() {
        const Currencies currency = _dice.Pick({Currencies::Coins, Currencies::Diamonds, Currencies::Energy});
        Play(AddCurrencyDebug(currency, 200, nullptr));
        if (_dice.OneIn(4)) Play(TryMasterFunctionsBuyEnergy(_boardId, ShopItemId::EnergyItem_ItemRecharge));
    }

    void Renovate() {
        // A reference, so the hotspots made visible in the loop below can already be picked after
        // it.
        const ProgressState& progress = *_player.ProgressState;
        for (const HotspotId id : _config.HotspotDefinitions.Keys()) {
            const auto attempt = MasterFunctions::CheckIfHotspotCanBeMadeVisible(id, _config, progress);
            if (attempt == HotspotMakeVisibleAttempt::Ok) Play(TryMakeHotspotVisible(id));
        }

        const HotspotDefinition* hotspot =
            _config.HotspotDefinitions.TryGetValue(_dice.Pick(progress.GetVisibleHotspots()));
        // Null when the picked id is not in the config, for instance a default id because no
        // hotspot is visible.
        if (hotspot) {
            for (const auto& requirement : hotspot->Requirements.OrEmpty()) {
                // Only item requirements are supplied. Any other kind is left as it is, so the
                // completion below may still be refused.
                if (const auto* item = requirement.As<PlayerItemRequirement>())
                    Supply(item->ItemRef.Key(), item->Requirement);
            }
            Play(TryToCompleteHotspot(hotspot->Id));
        }

        // The ids are collected first, so that no action is played while the player's own list is
        // being walked.
        std::vector<int32_t> waiting;
        for (const auto& event : _player.RegisteredScriptedEvents) waiting.push_back(event->Id);
        if (!waiting.empty()) Play(InvokeScriptedEvents(waiting));
    }

    void DoDailyTask() {
        Play(StartNewDailyTasks());
        // Read after the start action, so that the slots below are those of the tasks now running.
        const DailyTaskStatus& tasks = *_player.DailyTaskStatus;
        for (int32_t slot = 0; slot < std::ssize(tasks.GetWantedItems()); ++slot) {
            // Items are handed in one by one: a wanted amount of 3 means three rounds of supplying
            // and giving. This needs only one item in the garage at a time, where supplying all at
            // once could crowd it.
            for (int32_t left = tasks.GetWantedAmounts()[slot]; left > 0; --left) {
                Supply(tasks.GetWantedItems()[slot], 1);
                Play(InputWantedDailyTaskItem(slot));
            }
        }
        Play(ClaimTotalCompletionDailyTaskReward());
    }

    void PlayEvent() {
        const BoardEventModel* event = _dice.Pick(std::as_const(*_player.BoardEvents).GetStates());
        if (!event) return;

        const BoardEventInfo& info = *event->Info();
        if (event->LatestActivationCanBeExtended(_player)) {
            // The purchase goes ahead only if the preparation succeeded.
            if (Play(PlayerPreparePurchaseGameEventExtension(info))) BuyPrepared(*info.ExtensionInAppProduct);
        } else if (const auto task = info.TryGetTask(_dice.Pick(event->AvailableTaskIds.OrEmpty()))) {
            for (const auto& [item, amount] : task->RequiredItems()) Supply(item->ConfigKey, amount);
            Play(TryCompleteCurrentEventTask(info.EventId, task->EventTaskId));
            Play(TryClaimBoardEventLevelReward(info.EventId));
        }
        // Checked last, on the same event, so that it takes in what the actions above have
        // changed.
        if (event->CanBeResolved) Play(ResolveBoardEvent(info));
    }

    void CleanUp() {
        const auto* event = _dice.Pick(std::as_const(*_player.GarageCleanupEvents).GetActiveStates(_player));
        if (!event) return;

        constexpr BoardSizeInfo Size = GarageCleanupEventInfo::BoardSize;
        // One row per move, so a board fills up over several moves. Slots that are already filled
        // are skipped, and the next level is bought only once the whole board is filled.
        const int32_t row = _dice.Below(Size.Height);
        for (int32_t column = 0; column < Size.Width; ++column) {
            if (event->BoardModel->SlotAt(row, column).IsFilled) continue;
            Supply(event->GetRequiredItem(_player, row, column), 1);
            Play(FillGarageCleanupBoardSlotAction(event->ActivableId, event->Level, row, column));
        }
        if (event->IsFilled()) Play(BuyNextGarageCleanupLevelAction(event->ActivableId));
    }

    void BuyProduct() {
        const InAppProductInfo& product = _config.InAppProducts[_dice.Pick(_config.InAppProducts.Keys())];
        // Products with dynamic content get no preparation here; the offer and the event extension
        // prepare theirs before calling BuyPrepared.
        if (!product.HasDynamicContent) Play(PlayerPreparePurchaseContext(product.ProductId, "Shop", nullptr));
        BuyPrepared(product);
    }

    void BuyOffer() {
        Play(PlayerRefreshVantOffers());
        const QuilloryOfferGroupInfo& group = _config.OfferGroups[_dice.Pick(_config.OfferGroups.Keys())];
        const auto& offer = Cast<QuilloryOfferInfo>(*_dice.Pick(*group.Offers));
        // An offer without a product is paid for in soft currency by a single action and has no
        // receipt to validate.
        if (!offer.InAppProduct) {
            Play(PlayerPreparePurchaseSoftCurrencyVantOffer(group, offer, _boardId));
        } else if (Play(PlayerPreparePurchaseVantOffer(group, offer))) {
            BuyPrepared(*offer.InAppProduct);
        }
    }

    // Runs the steps of a purchase in order: confirm, purchase, validate, then claim or clear. The
    // transaction id ties the last three together, so it must be the same in each of them.
    void BuyPrepared(const InAppProductInfoBase& product) {
        if (product.HasDynamicContent) {
            Play(PlayerConfirmPendingDynamicPurchaseContent(product.ProductId));
        } else {
            Play(PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext(product.ProductId));
        }

        const std::string transaction = "Transaction" + std::to_string(_dice.Below(1'000'000'000));
        const auto purchase = InAppPurchaseEvent::ForDevelopment(transaction, product.ProductId, product.DevelopmentId,
                                                                 "UmVjZWlwdA==", "Signature", nullptr, nullptr);
        // Without a recorded purchase there is nothing to validate or claim, so a refusal ends the
        // chain.
        if (!Play(PlayerInAppPurchased(purchase, product.Name, 1.99, "EUR", 1, nullptr))) return;

        using enum InAppPurchaseStatus;
        // Repeating a value sets the odds: three in five receipts are valid, one in five is
        // invalid and one in five was used before. An invalid one is also followed by a claim, so
        // that path is played too.
        const auto verdict = _dice.Pick({ValidReceipt, ValidReceipt, ValidReceipt, InvalidReceipt, ReceiptAlreadyUsed});
        const bool isDuplicate = verdict == ReceiptAlreadyUsed;
        Play(PlayerInAppPurchaseValidated(transaction, verdict, isDuplicate));
        if (isDuplicate) {
            Play(PlayerClearPendingDuplicateInAppPurchase(transaction));
        } else {
            Play(PlayerClaimPendingInAppPurchase(transaction));
        }
    }

    void ReadMail() {
        // A shared pointer of its own keeps the mail alive, so its id can still be read after the
        // first action.
        const Shared<PlayerMailItem> mail = _dice.Pick(_player.MailInbox);
        if (!mail) return;
        Play(PlayerConsumeMail(mail->Id()));
        Play(PlayerDeleteMail(mail->Id()));
    }

    IMoveTable& _table;
    Dice& _dice;
    // Members are initialised in the order of declaration, and each of these is built from the
    // ones above it. Moving the table or the player further down would read a reference that is
    // not yet bound.
    const PlayerModel& _player = _table.Player();
    const SharedGameConfig& _config = _player.Config();
    const MergeBoardId _boardId = BoardIdInView(_player);
    const MergeBoard& _board = BoardInView(_player);
};

} // namespace

void MakePurposefulMove(IMoveTable& table, Dice& dice) {
    Mover(table, dice).Move();
}

} // namespace GameLogic
