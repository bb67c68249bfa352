/*
 * Registers the currency and item entries for serialization, along with the content that holds
 * them, which carries a type code as a kind of `ResolvedPurchaseContentBase`.
 */
#include "logic/shop/in_app_product_rewards.h"

#include "logic/board/item_type.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(InAppProductRewardCurrency, "GameLogic.Config",
    Member(1, CurrencyType),
    Member(2, Amount));

VANT_CLASS(InAppProductRewardItem, "GameLogic.Config",
    Member(1, ItemType),
    Member(2, Amount));

VANT_CLASS(ResolvedPurchaseGameContent, "GameLogic.Config",
    Base(ResolvedPurchaseContentBase), TypeCode(1),
    Member(1, GainedCurrencies),
    Member(2, GainedItems));

} // namespace GameLogic
