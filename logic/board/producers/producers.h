// The kinds of producer that a config can name.
#pragma once

#include <string>
#include <vector>

#include "logic/board/producers/item_producer.h"
#include "logic/board/producers/roll_history_type.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

/// The type codes of the producers. Six of them no longer have a class.
namespace ItemProducerTypes {

inline constexpr int32_t Constant = 1;
inline constexpr int32_t RandomItem = 2;
inline constexpr int32_t RandomDecay = 3;
inline constexpr int32_t ControlledRandom = 4;
inline constexpr int32_t Drawer = 5;
inline constexpr int32_t Toolbox = 6;
inline constexpr int32_t ToolBarrel = 7;
inline constexpr int32_t Predefined = 8;
inline constexpr int32_t Sequence = 9;
inline constexpr int32_t Empty = 10;
inline constexpr int32_t Prefix = 11;
inline constexpr int32_t GarageCleanupEvent = 12;

} // namespace ItemProducerTypes

struct ItemOdds {
    ItemOdds() = default;
    ItemOdds(ItemType itemType, int32_t weight);

    bool operator==(const ItemOdds&) const = default;

    VantRef<ItemDefinition> Type;
    int32_t Weight = 0;
};
VANT_DECLARE(ItemOdds);

/// Hands out so many of each product in turn, over and over, starting afresh with every request.
class ConstantProducer final : public IItemSpawner {
public:
    ConstantProducer() = default;
    ConstantProducer(ItemType itemType, int32_t quantity);
    explicit ConstantProducer(const std::vector<ItemType>& itemTypes);
    explicit ConstantProducer(const std::vector<WeightedItem>& quantities);

    int32_t SpawnQuantity() const override;
    F64 AverageItemValue(const IGenerationContext& context) const override;
    std::vector<ProductOdds> Odds() const override;

    std::vector<VantRef<ItemDefinition>> Products;
    std::vector<int32_t> Quantities;

private:
    ProductSequence Draw(IGenerationContext& context, int32_t quantity) const override;
};
VANT_DECLARE(ConstantProducer);

/// Independent weighted draws. A draw of `None` gives no element.
class RandomProducer final : public IItemSpawner {
public:
    RandomProducer() = default;
    explicit RandomProducer(const std::vector<WeightedItem>& odds);

    int32_t SpawnQuantity() const override { return 1; }
    F64 AverageItemValue(const IGenerationContext& context) const override;
    std::vector<ProductOdds> Odds() const override;

    std::vector<ItemOdds> OddsList;

private:
    ProductSequence Draw(IGenerationContext& context, int32_t quantity) const override;
};
VANT_DECLARE(RandomProducer);

/// Weighted draws that spread rare items evenly over time. A draw of `None` gives a null element.
class ControlledRandomProducer final : public IItemSpawner {
public:
    ControlledRandomProducer() = default;
    ControlledRandomProducer(RollHistoryType rollType, GameLogic::ItemType markerItem,
                             const std::vector<WeightedItem>& odds);

    int32_t SpawnQuantity() const override { return 1; }
    F64 AverageItemValue(const IGenerationContext& context) const override;
    std::vector<ProductOdds> Odds() const override;
    bool Equals(const IItemProducer& other) const override;

    RollHistoryType RollType = RollHistoryType::None;
    /// Producers with the same roll type and marker item share one distribution.
    GameLogic::ItemType ItemType = GameLogic::ItemType::None;
    std::vector<ItemOdds> GenerationOdds;

private:
    ProductSequence Draw(IGenerationContext& context, int32_t quantity) const override;
};
VANT_DECLARE(ControlledRandomProducer);

class EmptyProducer final : public IItemSpawner {
public:
    int32_t SpawnQuantity() const override { return 0; }
    F64 AverageItemValue(const IGenerationContext&) const override { return F64::Zero; }
    std::vector<ProductOdds> Odds() const override { return {}; }
    bool Equals(const IItemProducer& other) const override;

private:
    ProductSequence Draw(IGenerationContext&, int32_t) const override { return {}; }
};
VANT_DECLARE(EmptyProducer);

/// Hands out a scripted sequence, once for each player, and then the products of its base.
class PrefixProducer final : public IItemSpawner {
public:
    PrefixProducer() = default;
    PrefixProducer(std::string marker, const std::vector<ItemType>& itemTypes, Shared<const IItemSpawner> baseProducer);
    PrefixProducer(std::string marker, std::vector<VantRef<ItemDefinition>> items,
                   Shared<const IItemSpawner> baseProducer);

    int32_t SpawnQuantity() const override { return BaseProducer->SpawnQuantity(); }
    F64 AverageItemValue(const IGenerationContext& context) const override {
        return BaseProducer->AverageItemValue(context);
    }
    std::vector<ProductOdds> Odds() const override { return BaseProducer->Odds(); }

    /// The name of the sequence. Producers with the same one share their position in it.
    std::string Marker;
    std::vector<VantRef<ItemDefinition>> Items;
    Shared<const IItemSpawner> BaseProducer;

private:
    ProductSequence Draw(IGenerationContext& context, int32_t quantity) const override;
    ProductSequence ScriptedThen(IGenerationContext& context, int32_t first, int32_t count, ProductSequence rest) const;
};
VANT_DECLARE(PrefixProducer);

/// Gives the items that the running garage clean-up still lacks. It shuffles them as soon as it is asked.
class GarageCleanupEventProducer final : public IItemSpawner {
public:
    int32_t SpawnQuantity() const override { return 1; }
    F64 AverageItemValue(const IGenerationContext& context) const override;
    std::vector<ProductOdds> Odds() const override { return {}; }

private:
    ProductSequence Draw(IGenerationContext& context, int32_t quantity) const override;
};
VANT_DECLARE(GarageCleanupEventProducer);

} // namespace GameLogic
