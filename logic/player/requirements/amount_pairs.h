// A number of one item, or of one currency.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

struct ItemAmountPair {
    GameLogic::ItemType ItemType{};
    int32_t Amount = 0;

    bool operator==(const ItemAmountPair&) const = default;
};
VANT_DECLARE(ItemAmountPair);

struct CurrencyAmountPair {
    Currencies Currency{};
    int32_t Amount = 0;

    bool operator==(const CurrencyAmountPair&) const = default;
};
VANT_DECLARE(CurrencyAmountPair);

} // namespace GameLogic
