// Which slots of a garage clean-up board the player has filled, and which patterns have been paid for.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"

namespace GameLogic {

struct GarageCleanupBoardInfo;
struct GarageCleanupBoardRowInfo;
struct GarageCleanupPatternInfo;

struct GarageCleanupEventBoardSlotModel {
    bool IsFilled = false;
};
VANT_DECLARE(GarageCleanupEventBoardSlotModel);

struct GarageCleanupEventBoardRowModel {
    Nullable<std::vector<GarageCleanupEventBoardSlotModel>> Slots;

    GarageCleanupEventBoardRowModel() = default;
    explicit GarageCleanupEventBoardRowModel(const GarageCleanupBoardRowInfo& row);
};
VANT_DECLARE(GarageCleanupEventBoardRowModel);

class GarageCleanupEventBoardModel {
public:
    GarageCleanupEventBoardModel() = default;
    /// An empty board of the shape that the config gives.
    GarageCleanupEventBoardModel(const PlayerModel& player, const GarageCleanupBoardInfo& board);

    GarageCleanupEventBoardSlotModel& SlotAt(int32_t row, int32_t column) { return Rows.at(row).Slots->at(column); }
    const GarageCleanupEventBoardSlotModel& SlotAt(int32_t row, int32_t column) const {
        return Rows.at(row).Slots->at(column);
    }

    bool IsFilled() const;
    /// The share of the slots that are filled. For views only.
    float GetProgress() const;

    bool IsPatternFilled(const PlayerModel& player, const GarageCleanupPatternInfo& pattern) const;
    /// As if one more slot were filled; its index counts row by row.
    bool WillPatternBeFilled(const PlayerModel& player, const GarageCleanupPatternInfo& pattern,
                             int32_t plannedFillIndex) const;
    bool IsPatternClaimed(GarageCleanupPatternId patternId) const;
    void MarkPatternClaimed(GarageCleanupPatternId patternId) { PatternsClaimed.push_back(patternId); }

    std::vector<GarageCleanupEventBoardRowModel> Rows;
    /// In the order of claiming.
    std::vector<GarageCleanupPatternId> PatternsClaimed;
};
VANT_DECLARE(GarageCleanupEventBoardModel);

} // namespace GameLogic
