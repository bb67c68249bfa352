/*
 * Turns the type names and item pairs of a config into producer objects. The compact string form
 * is split into type, marker and pairs and passed on to the full Create. That one builds the base
 * producer by its type name and, if the initial sequence is known, wraps it in a producer that
 * hands out the scripted items first. Text that cannot be parsed as a pair throws, whereas an
 * unknown type only leaves the base null.
 */
#include "logic/board/producers/producer_factory.h"

#include <array>

#include "logic/board/producers/producers.h"
#include "logic/config/build/config_extensions.h"
#include "sdk/config/cells/config_lexer.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_RECORD(ItemSequenceSource, "GameLogic.Player.Items",
    Field(Sequence, Attribute(RequiredColumn())),
    Field(Items));

namespace {

constexpr std::array<std::string_view, 2> ConstantTypes{"Constant", "Sequence"};
constexpr std::array<std::string_view, 5> RandomTypes{"Random", "Drawer", "Toolbox", "GardenTool", "PredefinedRandom"};

Shared<const IItemSpawner> CreateBase(RollHistoryType rollType, std::string_view type, std::string_view marker,
                                      const std::vector<WeightedItem>& pairs) {
    // Here the number of each pair is a quantity, also for "Sequence"; in the random branches
    // below it is a weight.
    if (Contains(ConstantTypes, type)) return MakeShared<ConstantProducer>(pairs);
    if (Contains(RandomTypes, type)) return MakeShared<RandomProducer>(pairs);
    if (type == "ControlledRandom") {
        // The marker is read for this type alone; the other branches ignore it.
        ConfigLexer lexer(marker);
        return MakeShared<ControlledRandomProducer>(rollType, ConfigExtensions::ParseEnum<ItemType>(lexer), pairs);
    }
    if (type == "Empty") return MakeShared<EmptyProducer>();
    if (type == "GarageCleanupEvent") return MakeShared<GarageCleanupEventProducer>();
    return nullptr;
}

WeightedItem ParsePair(std::string_view itemText, std::string_view weightText) {
    const Nullable<ItemType> item = TryParseEnum<ItemType>(itemText);
    const std::optional<int32_t> weight = TryParseNumber<int32_t>(weightText);
    if (!item || !weight) {
        throw InvalidOperationException(Format("Cannot parse {0};{1} as ItemType:weight", itemText, weightText));
    }
    return {*item, *weight};
}

} // namespace

std::vector<WeightedItem> ZipWeights(const std::vector<ItemType>& items, const std::vector<int32_t>& weights) {
    return Zip([](ItemType item, int32_t weight) { return WeightedItem(item, weight); }, items, weights);
}

Shared<const IItemSpawner> IProducerFactory::Create(RollHistoryType rollType, std::string_view producerString) const {
    const std::vector<std::string_view> fields = Split(producerString, ';');
    const auto field = [&](size_t index) { return index < fields.size() ? fields[index] : std::string_view(); };

    std::vector<WeightedItem> pairs;
    // Pairs start at the third field: "Random;x;A;3;B;1" has them at indexes 2 and 4. A last item
    // without a weight is passed on with an empty weight text.
    for (size_t i = 2; i < fields.size(); i += 2) pairs.push_back(ParsePair(field(i), field(i + 1)));
    return Create(rollType, field(0), field(1), "", pairs);
}

Shared<const IItemSpawner> ProducerFactory::Create(RollHistoryType rollType, std::string_view producerType,
                                                   std::string_view marker, std::string_view initialSequence,
                                                   const std::vector<WeightedItem>& pairs) const {
    Shared<const IItemSpawner> base = CreateBase(rollType, producerType, marker, pairs);
    // Null both when no sequence is named and when the name is not in the table; either way the
    // base goes back unwrapped.
    const std::vector<ItemType>* scripted =
        initialSequence.empty() ? nullptr : _itemSequences.TryGetValue(initialSequence);
    if (!scripted) return base;
    return MakeShared<PrefixProducer>(std::string(initialSequence), *scripted, std::move(base));
}

} // namespace GameLogic
