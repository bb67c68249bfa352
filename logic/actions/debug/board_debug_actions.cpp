/*
 * Lets developers change boards and items directly, with each action's table marked
 * DevelopmentOnlyAction. Most actions find their board by id, check the request and make the
 * change on commit. Items added one by one go through AddAndDiscover, so they count as discovered
 * like items gained in play. ActivateItem wraps the ordinary producer tap, which keeps its energy
 * rules and charges, while the replacement of tagged items reports its acts to the client
 * listener.
 */
#include "logic/actions/debug/board_debug_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/actions/operations/board_clock_operations.h"
#include "logic/actions/operations/discovery_operations.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/serialization_exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

// Writes an Added act by hand, because the discovery bookkeeping works from acts. The time is read
// once, so the item and its act carry the same moment, and the bookkeeping comes second because it
// is given the board and the cell to look at.
void AddAndDiscover(PlayerModel& player, MergeBoard& board, Coordinate cell, const ItemDefinition& item,
                    ItemVisibility visibility = ItemVisibility::Visible, bool inBubble = false) {
    const VantTime now = player.CurrentTime();
    GenerationContext generation(player);
    board.AddItem(cell, item, generation, now, visibility, inBubble);
    MasterFunctions::SetItemsDiscoveredBasedOnBoardAct({BoardStepResult::Added, cell, now}, board,
                                                       *player.ProgressState);
}

} // namespace

VANT_CLASS(SkipGameTimeDebug, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::SkipGameTimeDebug),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, NumMilliseconds));

VantActionResult SkipGameTimeDebug::Execute(PlayerModel& player, bool commit) const {
    // Time moves forward only: zero and negative durations are refused, in a dry run too.
    if (NumMilliseconds <= VantDuration::Zero) return VantActionResult::UnknownError;
    if (commit) MasterFunctions::SkipGameTimeDebug(NumMilliseconds, player);
    return ActionResult::Success;
}

VANT_CLASS(AddItemToBoardDebug, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddItemToBoardDebug),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, MergeBoardId),
    Member(2, ToPosition),
    Member(3, ItemType),
    Member(4, ItemVisibility),
    Member(5, InBubble));

VantActionResult AddItemToBoardDebug::Execute(PlayerModel& player, bool commit) const {
    const Ptr<MergeBoard> board = player.TryGetMergeBoard(MergeBoardId);
    if (!board) return VantActionResult::UnknownError;
    // Whether the cell is occupied is not asked; being on the board is enough.
    if (!board->IsValidCoordinate(ToPosition)) return ActionResult::InvalidCoordinate;
    const ItemDefinition* item = player.Config().LookupItem(ItemType);
    if (!item) return ActionResult::InvalidItemType;

    if (commit) AddAndDiscover(player, *board, ToPosition, *item, ItemVisibility, InBubble);
    return ActionResult::Success;
}

VANT_CLASS(RemoveItemFromBoardDebug, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::RemoveItemFromBoardDebug),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, MergeBoardId),
    Member(2, Position));

VantActionResult RemoveItemFromBoardDebug::Execute(PlayerModel& player, bool commit) const {
    const Ptr<MergeBoard> board = player.TryGetMergeBoard(MergeBoardId);
    if (!board) return VantActionResult::UnknownError;
    if (!board->IsValidCoordinate(Position)) return ActionResult::InvalidCoordinate;
    // The cell's content is not checked beforehand, so the request succeeds for an empty cell as
    // well.
    if (commit) board->RemoveItem(Position, player.CurrentTime());
    return ActionResult::Success;
}

VANT_CLASS(ResetBoardDebug, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::ResetBoardDebug),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, MergeBoardId));

VantActionResult ResetBoardDebug::Execute(PlayerModel& player, bool commit) const {
    const Ptr<MergeBoard> board = player.TryGetMergeBoard(MergeBoardId);
    // An unknown board is not refused here, unlike in the actions above: nothing is cleared and
    // the result is still Success.
    if (commit && board) board->ClearBoard(player.CurrentTime());
    return ActionResult::Success;
}

VANT_CLASS(RestoreGarageBoardFromExisting, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::RestoreGarageBoardFromExisting),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, GarageMergeBoardVantor));

VantActionResult RestoreGarageBoardFromExisting::Execute(PlayerModel& player, bool commit) const {
    // Bytes that make no board are refused, in a dry run too, rather than lose the session.
    Owned<MergeBoard> board;
    // Only serialization errors become a result; any other exception passes through to the caller.
    try {
        board = GarageMergeBoardVantor.Deserialize(player.GetDataResolver(), player.LogicVersion);
    } catch (const VantSerializationException&) {
        return VantActionResult::UnknownError;
    }
    // Reading can also end without an exception and without a board. Refusing that keeps a null
    // out of GarageMergeBoard, which other code here dereferences untested.
    if (!board) return VantActionResult::UnknownError;

    // The garage takes ownership of the new board, and the old one is replaced whole, not merged.
    if (commit) player.GarageMergeBoard = std::move(board);
    return ActionResult::Success;
}

VANT_CLASS(ActivateItem, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::ActivateItem),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, MergeBoardId),
    Member(2, ItemPosition));

VantActionResult ActivateItem::Execute(PlayerModel& player, bool commit) const {
    const Ptr<MergeBoard> board = player.TryGetMergeBoard(MergeBoardId);
    if (!board) return ActionResult::InvalidMergeBoardId;
    const int32_t cost = player.Config().SharedGlobals->DefaultActivationCost;
    // The tap tests energy again by itself; testing here lets the dry run report it, since it
    // returns before the tap is built.
    if (!player.Wallet->HasEnoughEnergy(cost) && !PlayerExtensions::HasInfiniteEnergy(player))
        return ActionResult::NotEnoughCurrency;
    // A full board is refused whatever the producer would do, so the caller learns the reason
    // instead of receiving an empty list.
    if (!board->HasEmptySpace()) return ActionResult::NoFreeSpaceOnBoard;
    if (!commit) return ActionResult::Success;

    // The inner tap writes into this private list, and its acts are passed on to the action's own
    // list at the end.
    const auto acts = MakeReturnList<MergeBoardAct>();
    const TryMergeBoardProcessActivationForCoordinate tap(MergeBoardId, ItemPosition.X, ItemPosition.Y, acts);
    // The tap's dry run proves that the cell is valid and holds an item that supports activation.
    // Without it the next line could dereference an empty cell.
    if (const VantActionResult found = tap.Execute(player, /*commit=*/false); !found.IsSuccess()) return found;
    // Supporting activation is a matter of the kind of item, being ready for it a matter of its
    // present state. A plain tap would go ahead in this case, and this action names the reason.
    if (!board->GetItemAtPosition(ItemPosition)->Activation().CanBeActivated())
        return ActionResult::ItemCantBeActivated;

    const VantActionResult result = tap.Execute(player, /*commit=*/true);
    ReturnList.Deliver(*acts);
    return result;
}

VANT_CLASS(AddChestsToPocket, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddChestsToPocket),
    Attribute(DevelopmentOnlyAction{}));

VantActionResult AddChestsToPocket::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // Two of each of the four kinds make eight chests per call, and repeated calls add more.
    constexpr int32_t OfEach = 2;
    for (const ItemType chest :
         {ItemType::BlueChest_01, ItemType::FancyBlueChest_01, ItemType::BrownChest_01, ItemType::FancyBrownChest_01}) {
        for (int32_t i = 0; i < OfEach; ++i) player.Wallet->AddItemToPocket(chest, MergeBoardId::Garage);
    }
    return ActionResult::Success;
}

VANT_CLASS(AddNeededHalloweenTaskItemsToBoard, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddNeededHalloweenTaskItemsToBoard),
    Attribute(DevelopmentOnlyAction{}));

VantActionResult AddNeededHalloweenTaskItemsToBoard::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // The garage receives the items whichever event asks for them.
    MergeBoard& garage = *player.GarageMergeBoard;
    for (const BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
        for (const EventTaskId taskId : event->AvailableTaskIds.OrEmpty()) {
            // The amount goes unused: a requirement of 3 pieces still puts one item on the board.
            for (const auto& [item, amount] : player.Config().EventTasks[taskId].RequiredItems()) {
                // Space is tested before each item because each one added takes a slot. With two
                // free slots and three requirements the first two are placed, the third is
                // skipped, and the action still succeeds.
                if (garage.HasEmptySpace()) AddAndDiscover(player, garage, garage.FindFirstEmptySlot(), *item);
            }
        }
    }
    return ActionResult::Success;
}

namespace Development {

VANT_CLASS(ReplaceItemsOnBoard, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::ReplaceItemsOnBoard),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, MergeBoard),
    Member(2, Tag),
    Member(3, ReplacementItem));

VantActionResult ReplaceItemsOnBoard::Execute(PlayerModel& player, bool commit) const {
    // The type needs its namespace here, since the member MergeBoard, which is a board id, hides
    // the class name.
    const Ptr<GameLogic::MergeBoard> board = player.TryGetMergeBoard(MergeBoard);
    if (!board) return ActionResult::InvalidMergeBoardId;
    if (!ReplacementItem) return ActionResult::InvalidItemType;
    if (!commit) return ActionResult::Success;

    // A null tag matches no item, so leaving it out replaces nothing rather than everything.
    const auto hasTag = [this](const MergeItem& item) { return Tag && item.Definition().HasTag(*Tag); };
    GenerationContext generation(player);
    const MergeBoardActs acts =
        board->ReplaceItems(player.CurrentTime(), hasTag, generation, *ReplacementItem).ToVector();
    // This action has no return list, so the listener is how the client learns of the acts.
    player.ClientListener->AutomaticBoardStepRun(MergeBoard, acts);
    return ActionResult::Success;
}

} // namespace Development

} // namespace GameLogic
