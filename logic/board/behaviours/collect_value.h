// What a collected item is worth, by its level.
#pragma once

#include <utility>

#include "logic/player/wallet/currencies.h"
#include "logic/vocabulary.h"

namespace GameLogic {

struct ICalculateCollectValue {
    virtual ~ICalculateCollectValue() = default;

    virtual std::pair<Currencies, int32_t> CalculateCollectValue(const ItemDefinition& itemDefinition) const = 0;
    virtual bool Equals(const ICalculateCollectValue& other) const = 0;
};
VANT_DECLARE(ICalculateCollectValue);

/// In proportion to the level.
struct LevelBasedCollectValue : ICalculateCollectValue {
    int32_t Factor = 0;
    Currencies Currency = Currencies::None;

    LevelBasedCollectValue() = default;
    LevelBasedCollectValue(Currencies currency, int32_t factor) : Factor(factor), Currency(currency) {}

    std::pair<Currencies, int32_t> CalculateCollectValue(const ItemDefinition& itemDefinition) const override;
    bool Equals(const ICalculateCollectValue& other) const override;
};
VANT_DECLARE(LevelBasedCollectValue);

/// More than doubles with each level up to the tenth, so that merging before collecting pays.
struct MergeMathBasedCollectValue : ICalculateCollectValue {
    Currencies Currency = Currencies::None;
    int32_t Multiplier = 1;

    MergeMathBasedCollectValue() = default;
    explicit MergeMathBasedCollectValue(Currencies currency, int32_t multiplier = 1)
        : Currency(currency), Multiplier(multiplier) {}

    std::pair<Currencies, int32_t> CalculateCollectValue(const ItemDefinition& itemDefinition) const override;
    bool Equals(const ICalculateCollectValue& other) const override;
};
VANT_DECLARE(MergeMathBasedCollectValue);

namespace EventProgressCollectValue {

int32_t CalculateCollectValue(const ItemDefinition& itemDefinition);

} // namespace EventProgressCollectValue

namespace ItemsConfigExtensions {

/// `parts` are "Merge" or "Level", a currency and a number.
Shared<const ICalculateCollectValue> ConstructCalculator(const std::vector<std::string>& parts);

} // namespace ItemsConfigExtensions

} // namespace GameLogic
