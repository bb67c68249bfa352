/*
 * Turns each sheet row into one board row under a key of board id and row number, and registers
 * the board types with their members.
 */
#include "logic/events/garage_cleanup/garage_cleanup_board_info.h"

#include "logic/board/items/item_definition.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_STRUCT(GarageCleanupBoardRowId, "Code.GameLogic.GameEvents",
    Member(1, BoardId),
    Member(2, Row));

VANT_CLASS(GarageCleanupBoardInfo, "Code.GameLogic.GameEvents",
    Member(1, ConfigKey),
    Member(2, Rows));

VANT_CLASS(GarageCleanupBoardRowInfo, "Code.GameLogic.GameEvents",
    Member(1, ConfigKey),
    Member(2, Items));

VANT_RECORD(GarageCleanupBoardRowSource, "Code.GameLogic.GameEvents",
    Field(ConfigKey),
    Field(Row),
    Field(Column));

GarageCleanupBoardRowInfo GarageCleanupBoardRowSource::ToConfigData(IConfigurationResolver&) const {
    GarageCleanupBoardRowInfo info;
    // Boards look their rows up by keys numbered from 0, so the top row must carry Row 0.
    info.ConfigKey = {ConfigKey, Row};
    info.Items = Column;
    return info;
}

} // namespace GameLogic
