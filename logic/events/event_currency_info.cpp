/*
 * Gives `EventCurrencyInfo` its serialization table, in which the tags 1 to 7 stand for its
 * members.
 */
#include "logic/events/event_currency_info.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(EventCurrencyInfo, "Code.GameLogic.GameEvents",
    Member(1, EventCurrencyId),
    Member(2, DisplayName),
    Member(3, Description),
    Member(4, EventBoardId),
    Member(5, NameLocId),
    Member(6, DescLocId),
    Member(7, AssetPackId));

} // namespace GameLogic
