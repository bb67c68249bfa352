/*
 * Plays one board without a human: each Move goes through a fixed list of steps, carries out the
 * first one that applies, and lets time pass. A step asks the game's own checks whether an action
 * would be valid before passing it to Do, which expects success, so a disagreement between check
 * and action fails the test. CountSpare holds back what visible hotspots still require, so that
 * merging, feeding and selling do not use it up.
 */
#include "tests/support/logic/scripted_player.h"

#include "logic/actions/board/drag_actions.h"
#include "logic/actions/board/item_actions.h"
#include "logic/actions/board/set_active_merge_board.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/actions/operations/hotspot_operations.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/actions/progress/hotspot_actions.h"
#include "logic/actions/progress/level_up_action.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/hotspots/hotspot_utilities.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"

namespace GameLogic {

namespace {

/// With fewer free cells than this, the player stops hoarding.
constexpr int32_t ElbowRoom = 3;

} // namespace

// Activating the board goes through Do and so creates the player; the config must be filled before
// this.
ScriptedPlayer::ScriptedPlayer(TestGame& game, Scope scope, MergeBoardId board)
    : _game(game), _scope(scope), _board(board) {
    Do(SetActiveMergeBoard(_board));
}

bool ScriptedPlayer::Move() {
    // The order is the priority, as || stops at the first step that succeeds. A step whose action
    // fails returns false, so the next one is tried. Tapping comes late, so energy is spent only
    // when the steps before it found nothing to do.
    const bool hasMoved = LevelUp() || WorkOnHotspots() || Merge() || EmptyPocket() || OpenChest() || FeedSink() ||
                          UseTool() || Collect() || TapProducer() || MakeRoom();
    // Time passes even when no step applied, which lets chests and producers become ready for a
    // later move.
    _game.Advance(TimePerMove);
    return hasMoved;
}

bool ScriptedPlayer::LevelUp() {
    return MasterFunctions::CanPlayerLevelUp(_game.Player()) && Do(TryToDoPlayerLevelUp());
}

bool ScriptedPlayer::WorkOnHotspots() {
    if (_scope == Scope::BoardOnly) return false;

    PlayerModel& player = _game.Player();
    // Event boards are left out, so items on them do not count towards completing a hotspot here.
    const auto boards = player.GetMergeBoards(/*includeBoardEvents=*/false);
    for (const HotspotId id : player.Config().HotspotDefinitions.Keys()) {
        if (MasterFunctions::CheckIfHotspotCanBeMadeVisible(id, player.Config(), *player.ProgressState) ==
            HotspotMakeVisibleAttempt::Ok) {
            // Returns after one action, because the checks and the board list describe the state
            // before it.
            return Do(TryMakeHotspotVisible(id));
        }
        if (MasterFunctions::CheckIfHotspotCanBeCompleted(id, boards, player) == HotspotCompletionAttempt::Ok) {
            return Do(TryToCompleteHotspot(id));
        }
    }
    return false;
}

bool ScriptedPlayer::EmptyPocket() {
    // With 3 free cells one item is still taken out, leaving 2, and the pocket then waits until
    // there is room again.
    if (CountFreeCells() < ElbowRoom) return false;
    if (_game.Player().Wallet->GetAllItemsInPocket(_board).empty()) return false;
    return Do(TryToMovePocketItemToBoard(_board, Board().FindFirstEmptySlot()));
}

bool ScriptedPlayer::OpenChest() {
    const VantTime now = _game.Player().CurrentTime();
    const Cells chests = FindFreeItems([](const MergeItem& item) { return item.Chest().IsChest(); });
    // Worked out over all chests before the loop, since the one that is opening may come later in
    // the list than one that could be started.
    const bool isOneOpening =
        std::ranges::any_of(chests, [&](Coordinate cell) { return Board()[cell]->Chest().IsOpening(now); });

    for (const Coordinate cell : chests) {
        if (Board()[cell]->Chest().CanBeOpened() && !isOneOpening) return Do(TryToStartChestOpen(_board, cell));
        // On a full board a ready chest stays where it is until a cell is free.
        if (Board()[cell]->Chest().IsReadyForOpen(now) && Board().HasEmptySpace()) {
            return Do(TryMergeBoardProcessChestClickForCoordinate(_board, cell.X, cell.Y));
        }
    }
    return false;
}

bool ScriptedPlayer::Merge() {
    const Cells sources = FindFreeItems([](const MergeItem& item) { return !item.Chest().IsChest(); });
    // Cobwebs come first: those merges open the board up.
    Cells targets = FindCells(std::mem_fn(&MergeItem::IsItemLocked));
    targets.insert(targets.end(), sources.begin(), sources.end());

    for (const Coordinate to : targets) {
        const ItemType type = Board()[to]->ItemType();
        for (const Coordinate from : sources) {
            if (Board()[from]->ItemType() != type || !Board().WouldBeValidMergeAttempt(from, to)) continue;
            // Merging two free items uses up two visible ones, but merging into a locked item only
            // one. With 3 on the board and a hotspot asking for 2, the spare count is 1: enough
            // for a locked target, not for a free one. The count does not depend on the source, so
            // no other source could pass for this target and the search moves on.
            if (CountSpare(type) < (Board()[to]->IsItemLocked() ? 1 : 2)) break;
            return Do(TryMergeBoardMerge(_board, from, to));
        }
    }
    return false;
}

bool ScriptedPlayer::FeedSink() {
    for (const Coordinate sink : FindFreeItems([](const MergeItem& item) { return item.Sink().IsSink(); })) {
        // Only items that do not support merging are fed, and only if one is left over after the
        // hotspots' needs.
        for (const Coordinate food : FindFreeItems([](const MergeItem& item) { return !item.SupportsMerge(); })) {
            if (!Board().WouldBeValidSinkAttempt(food, sink) || CountSpare(Board()[food]->ItemType()) < 1) continue;
            return Do(TryMergeBoardSink(_board, food, sink));
        }
    }
    return false;
}

bool ScriptedPlayer::UseTool() {
    ConsumptionContext context(Board(), _game.Player());
    for (const Coordinate tool :
         FindFreeItems([](const MergeItem& item) { return item.Consumable().IsConsumable(); })) {
        // Searches all cells and not just free items, so a locked item can be a target too; only
        // boxed ones are left out.
        for (const Coordinate target : FindCells([](const MergeItem& item) { return !item.IsItemInBox(); })) {
            if (!Board().WouldBeValidConsumeAttempt(tool, target, context).Success) continue;
            // A recharger is for a producer that has run dry.
            if (Board()[target]->Activation().CanBeActivated() || Board()[target]->Spawning().SupportsSpawning())
                continue;
            return Do(TryMergeBoardConsumeIn(_board, tool, target));
        }
    }
    return false;
}

// A level 1 item that can still merge is left on the board to be merged, unless space is short:
// with 3 free cells it stays, with 2 it is collected.
bool ScriptedPlayer::Collect() {
    const bool isCramped = CountFreeCells() < ElbowRoom;
    const Cells cells = FindFreeItems([&](const MergeItem& item) {
        return item.IsCollectable() && (isCramped || item.Definition().LevelNumber > 1 || !item.SupportsMerge());
    });
    return !cells.empty() && Do(TryMasterFunctionsCollectItemFromBoard(_board, cells.front()));
}

bool ScriptedPlayer::TapProducer() {
    const Cells producers = FindFreeItems([](const MergeItem& item) { return item.Activation().CanBeActivated(); });
    if (producers.empty() || !Board().HasEmptySpace() || !_game.Player().Wallet->HasEnoughEnergy(1)) return false;

    // The counter takes the producers in turn: with three of them the indexes run 0, 1, 2, 0. The
    // list is rebuilt for each tap, so the turn shifts when a producer runs dry or a new one
    // appears.
    const Coordinate cell = producers[_taps++ % producers.size()];
    return Do(TryMergeBoardProcessActivationForCoordinate(_board, cell.X, cell.Y));
}

// The last resort on a crowded board. Producers, spawners, chests and anything that can still
// merge are kept, and of the rest an item is sold only if the hotspots can spare it.
bool ScriptedPlayer::MakeRoom() {
    PlayerModel& player = _game.Player();
    if (CountFreeCells() >= ElbowRoom || !ProgressState::GetCanSellItems(player)) return false;

    const Cells clutter = FindFreeItems([&](const MergeItem& item) {
        return item.CanBeSold(player.Config()) && !item.Activation().SupportsActivation() &&
               !item.Spawning().SupportsSpawning() && !item.Chest().IsChest() && !item.SupportsMerge() &&
               CountSpare(item.ItemType()) > 0;
    });
    return !clutter.empty() && Do(TryMasterFunctionsSellItemFromBoard(_board, clutter.front()));
}

bool ScriptedPlayer::Do(const ModelAction& action) {
    const VantActionResult result = _game.Execute(action);
    EXPECT_TRUE(result.IsSuccess()) << typeid(action).name() << ": " << result.ToString();
    return result.IsSuccess();
}

// Looked up again on each call, because the game can replace its player. The result is
// dereferenced unchecked, so the player must have this board.
MergeBoard& ScriptedPlayer::Board() {
    return *_game.Player().TryGetMergeBoard(_board);
}

int32_t ScriptedPlayer::CountFreeCells() {
    return static_cast<int32_t>(Board().GetAllEmptySlots().size());
}

// Scans row by row, so the order is the same for the same board, and front() in the callers means
// the first match in the top rows.
ScriptedPlayer::Cells ScriptedPlayer::FindCells(FunctionRef<bool(const MergeItem&)> matches) {
    Cells cells;
    for (int32_t y = 0; y < MergeBoardConstants::MergeBoardHeight; ++y) {
        for (int32_t x = 0; x < MergeBoardConstants::MergeBoardWidth; ++x) {
            const Shared<MergeItem> item = Board().TryGetItem({x, y});
            if (item && matches(*item)) cells.push_back({x, y});
        }
    }
    return cells;
}

// The base filter for items the player may act with: hidden ones and those inside bubbles are left
// out before the caller's own condition is asked.
ScriptedPlayer::Cells ScriptedPlayer::FindFreeItems(FunctionRef<bool(const MergeItem&)> matches) {
    return FindCells([&](const MergeItem& item) {
        return item.IsItemVisible() && !item.Bubble().IsInsideBubble() && matches(item);
    });
}

// Visible items on this board minus what all visible hotspots require together. It can go below
// zero: 4 items against needs of 3 and 2 give -1, so callers compare it with a minimum.
int32_t ScriptedPlayer::CountSpare(ItemType type) {
    const PlayerModel& player = _game.Player();
    int32_t spare = Board().CountVisibleItemsOfType(type, /*areBubbleItemsAllowed=*/false);
    for (const HotspotId id : player.ProgressState->GetVisibleHotspots()) {
        const auto [items, counts] = HotspotUtilities::RequirementPair(player.Config().HotspotDefinitions[id]);
        // The two lists run in parallel, counts[i] belonging to items[i]; a type listed twice is
        // subtracted twice.
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]->ConfigKey == type) spare -= counts[i];
        }
    }
    return spare;
}

} // namespace GameLogic
