#include "logic/actions/operations/item_operations.h"

#include "logic/actions/operations/discovery_operations.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/collection_context.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/value_ref.h"

namespace GameLogic::MasterFunctions {

namespace {

/// On a full board, the preferred cell itself.
Coordinate NearestEmptyCellOr(const MergeBoard& board, Coordinate preferred) {
    if (board.IsCoordinateValidAndEmpty(preferred)) return preferred;
    return MergeBoard::DefaultPlacement().TryGetEmptySpot(preferred, board).ValueOr(preferred);
}

} // namespace

Payment PayForItem(Wallet& wallet, MergeItem::Price price, CurrencySink sink, MergeBoardId boardId, ItemType item) {
    const auto [currency, amount] = price;
    const AnalyticsContext context = AnalyticsContext::ForItem(boardId, item);
    return {wallet.TryToUse(currency, amount, sink, item, nullptr, context), currency, amount};
}

MergeBoardActs TryToCollectItemFromBoard(MergeBoard& board, const MergeItem& item, Coordinate cell, PlayerModel& player,
                                         VantTime now) {
    const CollectableFeatures& features = *item.Definition().CollectableFeatures;
    if (!features.Collectable) return {};

    CollectionContext context(player, board);
    if (!features.CollectAction->CanBeCollected(context, item, now)) return {};

    board.RemoveItem(cell, now);
    const MergeBoardAct collected(BoardStepResult::Collect, &item.Definition(), cell, now);
    MergeBoardActs acts = features.CollectAction->Collect(context, cell, item, now);
    SetItemsDiscoveredBasedOnBoardAct(collected, board, *player.ProgressState);

    acts.insert(acts.begin(), collected);
    return acts;
}

ItemTrade TryToSellItemFromBoard(MergeBoard& board, const Shared<MergeItem>& item, Coordinate cell, PlayerModel& player,
                                 VantTime now) {
    MergeBoardActs acts = board.ProcessSellForCoordinate(player.Config(), cell, now);
    SetItemsDiscoveredBasedOnBoardActs(acts, board, *player.ProgressState);
    if (acts.empty()) return {};

    const MergeBoardId boardId = board.GetBoardIdentifier();
    const ItemType type = item->ItemType();
    const auto [currency, amount] = board.SellPrice(*item, player.Config());
    player.Wallet->AddCurrency(currency, amount, CurrencySource::ItemSold, type, nullptr,
                               AnalyticsContext::ForItem(boardId, type));
    player.ProgressState->SetUndoSellItem(boardId, item, cell);
    return {std::move(acts), currency, amount, type};
}

ItemTrade TryToUndoSellItem(PlayerModel& player, MergeBoard& board, VantTime now) {
    ProgressState& progress = *player.ProgressState;
    const UndoableSale sale = progress.GetUndoSellItem();
    if (!sale.Item || sale.BoardId != board.GetBoardIdentifier()) return {};

    const Coordinate cell = NearestEmptyCellOr(board, sale.Cell);
    if (!board.IsValidCoordinate(cell)) return {};

    MergeBoardActs acts;
    if (const Shared<MergeItem> occupant = board[cell]) {
        player.Wallet->AddItemToPocket(occupant->ItemType(), sale.BoardId,
                                       PlayerExtensions::FindActiveEventOfBoard(player, sale.BoardId));
        board.RemoveItem(cell, now);
        acts.emplace_back(BoardStepResult::Removed, cell, now);
    }

    GenerationContext context(player);
    board.AddMergeItem(cell, sale.Item, now, context);
    acts.emplace_back(BoardStepResult::Added, cell, now);
    // A reloaded player holds two separate items here, so this one must too, or the two would drift apart.
    progress.SetUndoSellItem(sale.BoardId, MakeShared<MergeItem>(DeepClone(*sale.Item)), sale.Cell);

    const ItemType type = sale.Item->ItemType();
    const Payment refund = PayForItem(*player.Wallet, board.SellPrice(*sale.Item, player.Config()),
                                      CurrencySink::UndoItemSale, sale.BoardId, type);
    SetItemsDiscoveredBasedOnBoardActs(acts, board, progress);
    return {std::move(acts), refund.Currency, refund.Amount, type};
}

ItemTrade TryToSpeedUpItemOnBoard(IGenerationContext& context, MergeBoard& board, const MergeItem& item,
                                  Coordinate cell, ProgressState& progress, Wallet& wallet, VantTime now) {
    const MergeItem::Price cost = item.GetSpeedUpCost(context, now);
    const auto [currency, amount] = cost;
    if (!item.CanBeSpedUp() || !wallet.CanAfford(currency, amount)) return {};

    MergeBoardActs acts = board.ProcessSpeedUpForCoordinate(cell, now);
    SetItemsDiscoveredBasedOnBoardActs(acts, board, progress);
    if (!acts.empty()) PayForItem(wallet, cost, CurrencySink::SpeedUpItem, board.GetBoardIdentifier(), item.ItemType());
    return {std::move(acts), currency, amount, item.ItemType()};
}

Payment TryToFastOpenChest(Wallet& wallet, MergeItem& chest, VantTime now, MergeBoardId boardId) {
    const Payment payment =
        PayForItem(wallet, chest.Chest().GetFastOpenCost(now), CurrencySink::ChestFastOpen, boardId, chest.ItemType());
    if (payment.IsPaid()) chest.Chest().ForceCompleteChestCountdown();
    return payment;
}

} // namespace GameLogic::MasterFunctions
