// The keys of the parts of a garage clean-up. Those of events and patterns are in event_ids.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "logic/events/event_ids.h"

namespace GameLogic {

VANT_STRING_ID(GarageCleanupBoardId);
VANT_STRING_ID(GarageCleanupPatternSetId);
VANT_STRING_ID(GarageCleanupRewardId);

// Names one row of a board, counted from 0 at the top. Config rows are stored and found by this
// key.
struct GarageCleanupBoardRowId {
    GarageCleanupBoardId BoardId;
    int32_t Row = 0;

    std::string ToString() const { return BoardId.ToString() + "/" + std::to_string(Row); }
    // Rows of one board get neighbouring values: with a board hash of 10, row 0 gives 17970 and
    // row 2 gives 17972. Equal keys hash alike, as both fields take part in equality too.
    size_t GetHashCode() const { return BoardId.GetHashCode() * 1797 + Row; }
    bool operator==(const GarageCleanupBoardRowId&) const = default;
};
VANT_DECLARE(GarageCleanupBoardRowId);

// A separate type from the board's row key, so the compiler rejects one in place of the other.
struct GarageCleanupPatternRowId {
    GarageCleanupPatternId PatternId;
    int32_t Row = 0;

    std::string ToString() const { return PatternId.ToString() + "/" + std::to_string(Row); }
    size_t GetHashCode() const { return PatternId.GetHashCode() * 1797 + Row; }
    bool operator==(const GarageCleanupPatternRowId&) const = default;
};
VANT_DECLARE(GarageCleanupPatternRowId);

} // namespace GameLogic
