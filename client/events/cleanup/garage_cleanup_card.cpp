/*
 * Answers the views' questions about a clean-up card from the event, the player and the config,
 * keeping no state of its own. Boards and patterns hold only the keys of their rows, so a lookup
 * first finds the key by Y, then the row in the player's config, then the cell by X. Whatever is
 * missing on the way gives null or false, so callers must be ready for both.
 */
#include "client/events/cleanup/garage_cleanup_card.h"

#include "logic/actions/operations/counting_operations.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/player/player_model.h"

namespace Client::GarageCleanupCard {

using namespace GameLogic;

// With several active events the front one is shown. The states arrive as const, and the cast is
// what lets the caller change the event through the result.
GarageCleanupEventModel* ShownEvent(const PlayerModel& player) {
    const auto active = player.GarageCleanupEvents->GetActiveStates(player);
    return active.empty() ? nullptr : const_cast<GarageCleanupEventModel*>(active.front());
}

const GarageCleanupBoardInfo* LevelBoard(const GarageCleanupEventModel& event) {
    const auto& boards = event.Info()->Boards.OrEmpty();
    // Levels count from zero: with three boards, level 2 is the last and level 3 gives null.
    if (event.Level < 0 || event.Level >= std::ssize(boards)) return nullptr;
    return &boards[event.Level];
}

const GarageCleanupPatternSetInfo* LevelPatterns(const GarageCleanupEventModel& event) {
    const auto& sets = event.Info()->PatternSets.OrEmpty();
    // The sets are references that may be unresolved, so this has to be checked before the
    // dereference below.
    if (event.Level < 0 || event.Level >= std::ssize(sets) || !sets[event.Level].IsResolved()) return nullptr;
    return &*sets[event.Level];
}

Vantor::Ptr<const ItemDefinition> RequiredItem(const PlayerModel& player, const GarageCleanupBoardInfo& board,
                                               int32_t slotIndex) {
    // `slotIndex` must not be negative, as only the upper ends are checked below. Slots run row by
    // row, so slot `Width` is the first of the second row: X 0, Y 1.
    const Position position = PositionOf(slotIndex);
    const auto& rows = board.Rows.OrEmpty();
    if (position.Y >= std::ssize(rows)) return nullptr;
    const GarageCleanupBoardRowInfo* row = player.Config().GarageCleanupBoardRows.TryGetValue(rows[position.Y]);
    if (!row || position.X >= std::ssize(row->Items.OrEmpty())) return nullptr;
    const VantRef<ItemDefinition>& item = row->Items->at(position.X);
    return item.IsResolved() ? &*item : nullptr;
}

bool IsFilled(const GarageCleanupEventModel& event, int32_t slotIndex) {
    // An event without a board model has no filled slots.
    if (!event.BoardModel) return false;
    const Position position = PositionOf(slotIndex);
    const auto& rows = event.BoardModel->Rows;
    if (position.Y >= std::ssize(rows) || position.X >= std::ssize(rows[position.Y].Slots.OrEmpty())) return false;
    return event.BoardModel->SlotAt(position.Y, position.X).IsFilled;
}

int32_t CountOnMergeBoards(const PlayerModel& player, ItemType type) {
    const std::vector<Ptr<MergeBoard>> boards = player.GetMergeBoards(/*includeBoardEvents=*/true);
    return MasterFunctions::CountVisibleItemTypes(boards, type);
}

bool Marks(const PlayerModel& player, const GarageCleanupPatternInfo& pattern, Position position) {
    const auto& rows = pattern.Rows.OrEmpty();
    // The position is validated first because a negative Y would pass the comparison with the row
    // count.
    if (!IsValidPos(position) || position.Y >= std::ssize(rows)) return false;
    const GarageCleanupPatternRowInfo* row = player.Config().GarageCleanupPatternRows.TryGetValue(rows[position.Y]);
    if (!row || position.X >= std::ssize(row->Pattern.OrEmpty())) return false;
    return row->Pattern->at(position.X);
}

const GarageCleanupRewardInfo* RewardRow(const PlayerModel& player, GarageCleanupRewardId id) {
    if (id == nullptr) return nullptr;
    return player.Config().GarageCleanupRewards.TryGetValue(id);
}

Vantor::Ptr<const ItemDefinition> VisualItem(const GarageCleanupRewardInfo& row) {
    // A reference that resolves to the item type `None` means no visual item, just like an
    // unresolved one.
    if (!row.VisualItem.IsResolved() || row.VisualItem->ConfigKey == ItemType::None) return nullptr;
    return &*row.VisualItem;
}

std::vector<const std::vector<GarageCleanupPatternInfo>*> Tiers(const GarageCleanupPatternSetInfo& set) {
    // The result points to the tiers instead of copying them, so it must not be used after they
    // are gone.
    const auto tiers = set.Tiers();
    return {tiers.begin(), tiers.end()};
}

} // namespace Client::GarageCleanupCard
