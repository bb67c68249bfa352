/*
 * Lists a cell's two fields for serialization and writes it as text: X 2 and Y 5 give "x: 2 - y:
 * 5".
 */
#include "logic/board/coordinate.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_STRUCT(Coordinate, "GameLogic.Player.Board",
    Member(1, X),
    Member(2, Y));

std::string Coordinate::ToString() const {
    return Format("x: {0} - y: {1}", X, Y);
}

} // namespace GameLogic
