// Builds the producers that the item sheets name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logic/board/producers/item_producer.h"
#include "logic/board/producers/roll_history_type.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/references/game_config_data.h"

namespace GameLogic {

/// A row of the sheet of scripted item sequences.
struct ItemSequenceSource {
    std::string Sequence;
    std::vector<ItemType> Items;
};
VANT_DECLARE(ItemSequenceSource);

/// A column of items with its column of weights, as far as the shorter one goes.
std::vector<WeightedItem> ZipWeights(const std::vector<ItemType>& items, const std::vector<int32_t>& weights);

class IProducerFactory {
public:
    virtual ~IProducerFactory() = default;

    /// Null for a type that is not known, such as "None". An unknown initial sequence is ignored.
    virtual Shared<const IItemSpawner> Create(RollHistoryType rollType, std::string_view producerType,
                                              std::string_view marker, std::string_view initialSequence,
                                              const std::vector<WeightedItem>& pairs) const = 0;

    /// From the compact form "type;marker;item;weight;item;weight".
    Shared<const IItemSpawner> Create(RollHistoryType rollType, std::string_view producerString) const;
};

class ProducerFactory final : public IProducerFactory {
public:
    using ItemSequences = OrderedDictionary<std::string, std::vector<ItemType>>;

    ProducerFactory() = default;
    explicit ProducerFactory(ItemSequences itemSequences) : _itemSequences(std::move(itemSequences)) {}

    using IProducerFactory::Create;
    Shared<const IItemSpawner> Create(RollHistoryType rollType, std::string_view producerType, std::string_view marker,
                                      std::string_view initialSequence,
                                      const std::vector<WeightedItem>& pairs) const override;

private:
    ItemSequences _itemSequences;
};

} // namespace GameLogic
