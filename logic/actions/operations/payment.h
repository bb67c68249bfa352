// What an operation asked the wallet for, and what the wallet answered.
#pragma once

#include "logic/player/wallet/currencies.h"
#include "logic/vocabulary.h"

namespace GameLogic {

struct Payment {
    CurrencyUsageResult Result = CurrencyUsageResult::NotEnough;
    Currencies Currency = Currencies::None;
    int64_t Amount = 0;

    bool IsPaid() const { return Result == CurrencyUsageResult::UsageOk; }
};

} // namespace GameLogic
