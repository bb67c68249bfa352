// The developers' ways to change boards, items and their timers.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/actions/return_list.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/item_visibility.h"
#include "logic/board/merge_board.h"
#include "sdk/serialization/vant_serialized.h"

namespace GameLogic {

/// Advances the timers of the items; the player's clock stays.
struct SkipGameTimeDebug final : PlayerAction {
    // Must be greater than zero, or the action is refused.
    VantDuration NumMilliseconds;

    SkipGameTimeDebug() = default;
    explicit SkipGameTimeDebug(VantDuration numMilliseconds) : NumMilliseconds(numMilliseconds) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SkipGameTimeDebug);

/// Replaces whatever is in the cell.
struct AddItemToBoardDebug final : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;
    // A cell outside the board is refused before the item type is looked at.
    Coordinate ToPosition;
    // Looked up in the player's config, in a dry run too; a type unknown there is refused.
    GameLogic::ItemType ItemType{};
    GameLogic::ItemVisibility ItemVisibility{};
    // Handed to the board together with the visibility; the two are not checked against each
    // other.
    bool InBubble = false;

    AddItemToBoardDebug() = default;
    AddItemToBoardDebug(GameLogic::MergeBoardId mergeBoardId, Coordinate toPosition, GameLogic::ItemType itemType,
                        GameLogic::ItemVisibility itemVisibility, bool inBubble)
        : MergeBoardId(mergeBoardId),
          ToPosition(toPosition),
          ItemType(itemType),
          ItemVisibility(itemVisibility),
          InBubble(inBubble) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddItemToBoardDebug);

// Takes whatever is in the cell off the board. The dry run checks the board and the cell's bounds.
struct RemoveItemFromBoardDebug final : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;
    Coordinate Position;

    RemoveItemFromBoardDebug() = default;
    RemoveItemFromBoardDebug(GameLogic::MergeBoardId mergeBoardId, Coordinate position)
        : MergeBoardId(mergeBoardId), Position(position) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(RemoveItemFromBoardDebug);

// Empties a whole board. Success does not prove that the board exists, as an unknown id is
// accepted and ignored.
struct ResetBoardDebug final : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;

    ResetBoardDebug() = default;
    explicit ResetBoardDebug(GameLogic::MergeBoardId mergeBoardId) : MergeBoardId(mergeBoardId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ResetBoardDebug);

// Swaps the player's garage for a board read from bytes. The dry run reads the bytes as well, so
// it does the same decoding work as a commit and drops the result.
struct RestoreGarageBoardFromExisting final : PlayerAction {
    // Stays in serialized form until Execute, because reading it takes the player's data resolver
    // and logic version.
    VantSerialized<MergeBoard> GarageMergeBoardVantor;

    RestoreGarageBoardFromExisting() = default;
    explicit RestoreGarageBoardFromExisting(VantSerialized<MergeBoard> garageMergeBoardVantor)
        : GarageMergeBoardVantor(std::move(garageMergeBoardVantor)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(RestoreGarageBoardFromExisting);

/// A producer's tap that says why it would give nothing. Its dry run does not look at the cell.
struct ActivateItem final : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;
    Coordinate ItemPosition;
    // Filled on commit once the tap has run. After a refusal nothing is delivered, so the result
    // code is the thing to look at.
    ReturnSlot<MergeBoardAct> ReturnList;

    ActivateItem() = default;
    ActivateItem(GameLogic::MergeBoardId boardId, Coordinate cell,
                 GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : MergeBoardId(boardId), ItemPosition(cell), ReturnList(std::move(returnList)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ActivateItem);

// Puts a fixed set of chests into the pocket for the garage. It has no parameters, and its dry run
// always succeeds.
struct AddChestsToPocket final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddChestsToPocket);

/// Puts one item into the garage for each requirement of the available tasks of every active board event.
struct AddNeededHalloweenTaskItemsToBoard final : PlayerAction {
    // The dry run succeeds without looking at events or free space, and a commit also succeeds
    // when the garage is too full for all the items.
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddNeededHalloweenTaskItemsToBoard);

namespace Development {

/// Replaces every item that has the tag. A director action has the same name.
struct ReplaceItemsOnBoard final : PlayerAction {
    // Holds a board's id, not a board. Inside this struct the name hides the MergeBoard class.
    MergeBoardId MergeBoard;
    // Null is allowed and matches no item.
    Nullable<std::string> Tag;
    // An unset reference is refused with InvalidItemType, in a dry run too, so a commit can
    // dereference it.
    VantRef<ItemDefinition> ReplacementItem;

    ReplaceItemsOnBoard() = default;
    // Takes a definition by reference and keeps a config reference to it, so an action built this
    // way has its replacement set.
    ReplaceItemsOnBoard(MergeBoardId mergeBoard, Nullable<std::string> tag, const ItemDefinition& replacementItem)
        : MergeBoard(mergeBoard),
          Tag(std::move(tag)),
          ReplacementItem(VantRef<ItemDefinition>::FromItem(replacementItem)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ReplaceItemsOnBoard);

} // namespace Development

} // namespace GameLogic
