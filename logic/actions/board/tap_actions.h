// What tapping a producer, a chest, a bubble or a cobweb can do. Unless an action says otherwise, its dry run checks
// only the board.
#pragma once

#include "logic/actions/board/board_action.h"
#include "logic/actions/return_list.h"
#include "logic/board/merge_board_act.h"
#include "logic/player/wallet/currencies.h"

namespace GameLogic {

/// Asks a producer for its next items, and takes energy if it gives any. The dry run makes every check.
struct TryMergeBoardProcessActivationForCoordinate final : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;
    int32_t X = 0;
    int32_t Y = 0;
    ReturnSlot<MergeBoardAct> ReturnList;

    TryMergeBoardProcessActivationForCoordinate() = default;
    TryMergeBoardProcessActivationForCoordinate(GameLogic::MergeBoardId boardId, int32_t x, int32_t y,
                                                GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : MergeBoardId(boardId), X(x), Y(y), ReturnList(std::move(returnList)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMergeBoardProcessActivationForCoordinate);

struct TryMergeBoardProcessChestClickForCoordinate final : BoardAction {
    int32_t X = 0;
    int32_t Y = 0;
    ReturnSlot<MergeBoardAct> ReturnList;

    TryMergeBoardProcessChestClickForCoordinate() = default;
    TryMergeBoardProcessChestClickForCoordinate(GameLogic::MergeBoardId boardId, int32_t x, int32_t y,
                                                GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : BoardAction(boardId), X(x), Y(y), ReturnList(std::move(returnList)) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMergeBoardProcessChestClickForCoordinate);

/// Starts a chest's countdown. The dry run makes every check.
struct TryToStartChestOpen final : BoardAction {
    Coordinate ChestPosition;

    TryToStartChestOpen() = default;
    TryToStartChestOpen(GameLogic::MergeBoardId boardId, Coordinate cell) : BoardAction(boardId), ChestPosition(cell) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryToStartChestOpen);

/// Buys the rest of a chest's countdown. It succeeds also when the player cannot pay; only the list tells.
struct TryToFastOpenChest final : BoardAction {
    Coordinate ChestPosition;
    ReturnSlot<CurrencyUsageResult> ReturnList;

    TryToFastOpenChest() = default;
    TryToFastOpenChest(GameLogic::MergeBoardId boardId, Coordinate cell,
                       GameLogic::ReturnList<CurrencyUsageResult> returnList = nullptr)
        : BoardAction(boardId), ChestPosition(cell), ReturnList(std::move(returnList)) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryToFastOpenChest);

/// Buys an item out of its bubble.
struct ProcessBubbleClick final : BoardAction {
    Coordinate ClickPosition;
    ReturnSlot<MergeBoardAct> ReturnList;

    ProcessBubbleClick() = default;
    ProcessBubbleClick(GameLogic::MergeBoardId boardId, Coordinate cell,
                       GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : BoardAction(boardId), ClickPosition(cell), ReturnList(std::move(returnList)) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ProcessBubbleClick);

/// Buys an item out of its cobweb.
struct ProcessUnlockItem final : BoardAction {
    Coordinate ClickPosition;
    ReturnSlot<MergeBoardAct> ReturnList;

    ProcessUnlockItem() = default;
    ProcessUnlockItem(GameLogic::MergeBoardId boardId, Coordinate cell,
                      GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : BoardAction(boardId), ClickPosition(cell), ReturnList(std::move(returnList)) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ProcessUnlockItem);

} // namespace GameLogic
