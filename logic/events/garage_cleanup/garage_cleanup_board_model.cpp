/*
 * Keeps a player's board as rows of filled flags, next to the patterns already claimed. A new
 * board takes only its shape from the config, not the items asked for. The pattern checks walk the
 * pattern's rows in the config and test the same positions on the board, either as it stands or
 * with one more slot assumed filled.
 */
#include "logic/events/garage_cleanup/garage_cleanup_board_model.h"

#include <algorithm>

#include "logic/config/shared_game_config.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"
#include "logic/player/player_model.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

/// Whether `test(row, column)` holds for every slot that the pattern covers.
bool AllCoveredSlots(const SharedGameConfig& config, const GarageCleanupPatternInfo& pattern, const auto& test) {
    const auto& rowIds = pattern.Rows.OrEmpty();
    for (int32_t row = 0; row < std::ssize(rowIds); ++row) {
        // The index of the row id in the pattern doubles as the board row, so the order of the ids
        // matters, not the row number inside them.
        const std::vector<bool>& covers = config.GarageCleanupPatternRows[rowIds[row]].Pattern.OrEmpty();
        for (int32_t column = 0; column < std::ssize(covers); ++column) {
            // Uncovered slots are never tested, so a pattern may have fewer columns than the
            // board. The first covered slot that fails ends the search.
            if (covers[column] && !test(row, column)) return false;
        }
    }
    return true;
}

} // namespace

VANT_CLASS(GarageCleanupEventBoardSlotModel, "Code.GameLogic.GameEvents",
    Member(1, IsFilled));

VANT_CLASS(GarageCleanupEventBoardRowModel, "Code.GameLogic.GameEvents",
    Member(1, Slots));

VANT_CLASS(GarageCleanupEventBoardModel, "Code.GameLogic.GameEvents",
    Member(1, Rows),
    Member(2, PatternsClaimed));

GarageCleanupEventBoardRowModel::GarageCleanupEventBoardRowModel(const GarageCleanupBoardRowInfo& row) {
    // One slot for each item asked for, all unfilled. A row without items gets no slots.
    Slots.Emplace(row.Items.OrEmpty().size());
}

GarageCleanupEventBoardModel::GarageCleanupEventBoardModel(const PlayerModel& player,
                                                           const GarageCleanupBoardInfo& board) {
    for (const GarageCleanupBoardRowId rowId : board.Rows.OrEmpty())
        Rows.emplace_back(player.Config().GarageCleanupBoardRows[rowId]);
}

bool GarageCleanupEventBoardModel::IsFilled() const {
    return std::ranges::all_of(Rows, [](const GarageCleanupEventBoardRowModel& row) {
        return std::ranges::all_of(row.Slots.OrEmpty(), &GarageCleanupEventBoardSlotModel::IsFilled);
    });
}

float GarageCleanupEventBoardModel::GetProgress() const {
    ptrdiff_t filled = 0;
    ptrdiff_t total = 0;
    for (const GarageCleanupEventBoardRowModel& row : Rows) {
        // Slots are counted one by one rather than taken from BoardSize, so rows of other lengths
        // still weigh correctly.
        filled += std::ranges::count_if(row.Slots.OrEmpty(), &GarageCleanupEventBoardSlotModel::IsFilled);
        total += std::ssize(row.Slots.OrEmpty());
    }
    // The casts come before the division to keep the fraction: 10 of 25 slots give 0.4, where
    // integers would give 0.
    return static_cast<float>(filled) / static_cast<float>(total);
}

bool GarageCleanupEventBoardModel::IsPatternFilled(const PlayerModel& player,
                                                   const GarageCleanupPatternInfo& pattern) const {
    return AllCoveredSlots(player.Config(), pattern,
                           [&](int32_t row, int32_t column) { return SlotAt(row, column).IsFilled; });
}

bool GarageCleanupEventBoardModel::WillPatternBeFilled(const PlayerModel& player,
                                                       const GarageCleanupPatternInfo& pattern,
                                                       int32_t plannedFillIndex) const {
    constexpr int32_t Width = GarageCleanupEventInfo::BoardSize.Width;
    return AllCoveredSlots(player.Config(), pattern, [&](int32_t row, int32_t column) {
        // Index 7 on a board 5 wide means row 1, column 2. The board itself is not changed, so
        // this can be asked before the item is spent.
        return SlotAt(row, column).IsFilled || (row == plannedFillIndex / Width && column == plannedFillIndex % Width);
    });
}

bool GarageCleanupEventBoardModel::IsPatternClaimed(GarageCleanupPatternId patternId) const {
    return Contains(PatternsClaimed, patternId);
}

} // namespace GameLogic
