/*
 * Ties the fields of the two settings structures to numbered members for serialization; a number
 * has to stay with its field for as long as data written under it is read.
 */
#include "logic/config/shared_globals.h"

#include "logic/board/item_type.h"
#include "logic/player/story/director_action.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(SharedGlobals, "GameLogic.Config",
    Member(1, ItemsRequiringSellConfirmation),
    Member(2, ItemsThatCannotBeSold),
    Member(3, ShopRefreshDuration),
    Member(4, DefaultActivationCost),
    Member(5, EnergyUnitRestoreDuration),
    Member(6, ItemTagsRequiringBoosterAnalytics),
    Member(7, StartupActions));

VANT_CLASS(InventorySettings, "GameLogic.Config",
    Member(1, StartingSize),
    Member(2, SlotPrices));

} // namespace GameLogic
