/*
 * Describes both pairs to the serializer, with the kind as member 1 and the amount as member 2,
 * each under a name that starts in lower case.
 */
#include "logic/player/requirements/amount_pairs.h"

#include "logic/board/item_type.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_STRUCT(ItemAmountPair, "GameLogic.Player.Requirements",
    Member(1, ItemType, Named("itemType")),
    Member(2, Amount, Named("amount")));

VANT_STRUCT(CurrencyAmountPair, "GameLogic.Player.Requirements",
    Member(1, Currency, Named("currency")),
    Member(2, Amount, Named("amount")));

} // namespace GameLogic
