// A producer decides which item comes out of a tap, a spawn, a decay, a merge, a bubble or a chest. Producers are
// config data and never change; what they draw from is in the generation context.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/vocabulary.h"
#include "sdk/core/collections/generator.h"
#include "sdk/core/math/fixed_point.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

class IGenerationContext;

/// An element is null where the config names the item `None`.
using ProductSequence = Generator<Ptr<const ItemDefinition>>;

struct ProductOdds {
    Ptr<const ItemDefinition> Item;
    int32_t Weight = 0;

    bool operator==(const ProductOdds&) const = default;
};

class IItemProducer {
public:
    virtual ~IItemProducer() = default;

    /// For display and analysis.
    virtual std::vector<ProductOdds> Odds() const = 0;

    /// A product is drawn when it is taken from the sequence.
    ProductSequence Produce(IGenerationContext& context, int32_t quantity) const { return Draw(context, quantity); }
    /// One product, or null.
    Ptr<const ItemDefinition> Produce(IGenerationContext& context) const {
        return Draw(context, 1).Next().value_or(nullptr);
    }

    /// Identity, unless a class says otherwise.
    virtual bool Equals(const IItemProducer& other) const { return this == &other; }

protected:
    virtual ProductSequence Draw(IGenerationContext& context, int32_t quantity) const = 0;
};
VANT_DECLARE(IItemProducer);

class IItemSpawner : public IItemProducer {
public:
    virtual int32_t SpawnQuantity() const = 0;
    /// In diamonds. Draws nothing.
    virtual F64 AverageItemValue(const IGenerationContext& context) const = 0;
};
VANT_DECLARE(IItemSpawner);

} // namespace GameLogic
