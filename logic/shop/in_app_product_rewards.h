// What a purchase with real money gave, as the purchase history keeps it.
#pragma once

#include "logic/player/wallet/currencies.h"
#include "logic/vocabulary.h"
#include "sdk/features/purchases/purchase_content.h"

namespace GameLogic {

struct InAppProductRewardCurrency {
    Currencies CurrencyType = Currencies::None;
    int32_t Amount = 0;
};
VANT_DECLARE(InAppProductRewardCurrency);

struct InAppProductRewardItem {
    GameLogic::ItemType ItemType{};
    int32_t Amount = 0;
};
VANT_DECLARE(InAppProductRewardItem);

class ResolvedPurchaseGameContent final : public ResolvedPurchaseContentBase {
public:
    Nullable<std::vector<Nullable<InAppProductRewardCurrency>>> GainedCurrencies;
    Nullable<std::vector<Nullable<InAppProductRewardItem>>> GainedItems;
};
VANT_DECLARE(ResolvedPurchaseGameContent);

} // namespace GameLogic
