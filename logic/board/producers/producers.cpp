/*
 * Implements the producers that hand out fixed, random, history-controlled or scripted items. The
 * coroutine Draws do their work step by step as products are taken, using the context's generator
 * and states at that moment. They refer to the producer and the context, so both must live until
 * the sequence is done. Item references are made from keys in the constructors and resolved to
 * definitions when they are used.
 */
#include "logic/board/producers/producers.h"

#include <algorithm>
#include <utility>

#include "logic/board/item_kinds.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "logic/board/producers/weighted_distribution_states.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IItemProducer, "GameLogic.Player.Items");

VANT_ABSTRACT(IItemSpawner, "GameLogic.Player.Items",
    Base(IItemProducer));

VANT_CLASS(ItemOdds, "GameLogic.Player.Items",
    Member(1, Type),
    Member(2, Weight));

// Products and Quantities run in parallel: the entries at the same index belong together.
VANT_CLASS(ConstantProducer, "GameLogic.Player.Items",
    Base(IItemSpawner),
    TypeCode(ItemProducerTypes::Constant),
    Member(1, Products),
    Member(2, Quantities));

VANT_CLASS(RandomProducer, "GameLogic.Player.Items",
    Base(IItemSpawner),
    TypeCode(ItemProducerTypes::RandomItem),
    Member(1, OddsList));

VANT_CLASS(ControlledRandomProducer, "GameLogic.Player.Items",
    Base(IItemSpawner),
    TypeCode(ItemProducerTypes::ControlledRandom),
    Member(1, RollType),
    Member(2, ItemType),
    Member(3, GenerationOdds));

VANT_CLASS(EmptyProducer, "GameLogic.Player.Items",
    Base(IItemSpawner),
    TypeCode(ItemProducerTypes::Empty),
    AllowNoMembers);

VANT_CLASS(PrefixProducer, "GameLogic.Player.Items",
    Base(IItemSpawner),
    TypeCode(ItemProducerTypes::Prefix),
    Member(1, Marker),
    Member(2, Items),
    Member(3, BaseProducer));

namespace {

using ItemRef = VantRef<ItemDefinition>;

int32_t CheckedAdd(int32_t a, int32_t b) {
    // The sum is formed in 64 bits because overflow of a signed 32-bit addition is undefined;
    // 2147483647 + 1 is caught here and throws.
    if (!std::in_range<int32_t>(int64_t{a} + b))
        throw OverflowException("The numbers of a producer add up to too much");
    return a + b;
}

std::vector<ItemOdds> ToItemOdds(const std::vector<WeightedItem>& pairs) {
    std::vector<ItemOdds> odds;
    for (const auto& [itemType, weight] : pairs) odds.emplace_back(itemType, weight);
    return odds;
}

std::vector<ProductOdds> ToProductOdds(const std::vector<ItemOdds>& entries) {
    std::vector<ProductOdds> odds;
    for (const ItemOdds& entry : entries) odds.push_back({Deref(entry.Type), entry.Weight});
    return odds;
}

int32_t TotalWeight(const std::vector<ItemOdds>& entries) {
    int32_t total = 0;
    for (const ItemOdds& entry : entries) total = CheckedAdd(total, entry.Weight);
    return total;
}

/// Getting nothing is worth nothing.
F64 ValueOf(const ItemRef& item) {
    const Ptr<const ItemDefinition> definition = Deref(item);
    return definition ? definition->CostInDiamonds : F64::Zero;
}

// A `None` entry adds no value but its weight still counts in the total: an item worth 10 with
// weight 1 beside `None` with weight 3 averages 10 / 4 = 2.5.
F64 WeightedAverageValue(const std::vector<ItemOdds>& entries) {
    F64 sum;
    for (const ItemOdds& entry : entries) sum += ValueOf(entry.Type) * entry.Weight;
    return sum / TotalWeight(entries);
}

} // namespace

ItemOdds::ItemOdds(ItemType itemType, int32_t weight) : Type(ItemRef::FromKey(itemType)), Weight(weight) {}

ConstantProducer::ConstantProducer(ItemType itemType, int32_t quantity)
    : Products{ItemRef::FromKey(itemType)}, Quantities{quantity} {}

ConstantProducer::ConstantProducer(const std::vector<ItemType>& itemTypes) : Quantities(itemTypes.size(), 1) {
    for (const ItemType itemType : itemTypes) Products.push_back(ItemRef::FromKey(itemType));
}

ConstantProducer::ConstantProducer(const std::vector<WeightedItem>& quantities) {
    for (const auto& [itemType, quantity] : quantities) {
        Products.push_back(ItemRef::FromKey(itemType));
        Quantities.push_back(quantity);
    }
}

int32_t ConstantProducer::SpawnQuantity() const {
    int32_t total = 0;
    for (const int32_t quantity : Quantities) total = CheckedAdd(total, quantity);
    return total;
}

F64 ConstantProducer::AverageItemValue(const IGenerationContext&) const {
    F64 sum;
    // Quantities play no part: products worth 2 and 4 average 3 whatever their quantities. The
    // divisor is at least 1, so an empty list does not divide by zero.
    for (const ItemRef& product : Products) sum += ValueOf(product);
    return sum / std::max(1, static_cast<int32_t>(Products.size()));
}

std::vector<ProductOdds> ConstantProducer::Odds() const {
    std::vector<ProductOdds> odds;
    for (const ItemRef& product : Products) odds.push_back({Deref(product), 1});
    return odds;
}

ProductSequence ConstantProducer::Draw(IGenerationContext&, int32_t quantity) const {
    // With A twice and B once, a request for 5 gives A, A, B, A, A. The last round stops in the
    // middle once nothing remains.
    for (int32_t remaining = quantity; remaining > 0;) {
        const int32_t beforeRound = remaining;
        for (size_t i = 0; i < Products.size(); ++i) {
            for (int32_t copy = 0; copy < Quantities.at(i) && remaining > 0; ++copy, --remaining) {
                co_yield Deref(Products[i]);
            }
        }
        // A round that handed out nothing, because there are no products or no positive
        // quantities, would otherwise repeat forever.
        if (remaining == beforeRound) co_return;
    }
}

RandomProducer::RandomProducer(const std::vector<WeightedItem>& odds) : OddsList(ToItemOdds(odds)) {}

F64 RandomProducer::AverageItemValue(const IGenerationContext&) const {
    return WeightedAverageValue(OddsList);
}

std::vector<ProductOdds> RandomProducer::Odds() const {
    return ToProductOdds(OddsList);
}

ProductSequence RandomProducer::Draw(IGenerationContext& context, int32_t quantity) const {
    for (int32_t drawn = 0; drawn < quantity; ++drawn) {
        // The roll falls in 0 to total - 1 and is reduced by one weight after another until it
        // turns negative. With weights 3 and 1, rolls 0 to 2 stop at index 0, while roll 3 becomes
        // 0 and then -1 at index 1.
        int32_t roll = context.Random().NextInt(TotalWeight(OddsList));
        size_t index = 0;
        while ((roll -= OddsList.at(index).Weight) >= 0) ++index;

        // A `None` uses up one of the requested draws, so the sequence can be shorter than
        // `quantity`.
        if (const Ptr<const ItemDefinition> product = Deref(OddsList[index].Type)) co_yield product;
    }
}

ControlledRandomProducer::ControlledRandomProducer(RollHistoryType rollType, GameLogic::ItemType markerItem,
                                                   const std::vector<WeightedItem>& odds)
    : RollType(rollType), ItemType(markerItem), GenerationOdds(ToItemOdds(odds)) {}

F64 ControlledRandomProducer::AverageItemValue(const IGenerationContext&) const {
    return WeightedAverageValue(GenerationOdds);
}

std::vector<ProductOdds> ControlledRandomProducer::Odds() const {
    return ToProductOdds(GenerationOdds);
}

bool ControlledRandomProducer::Equals(const IItemProducer& other) const {
    const auto* controlled = dynamic_cast<const ControlledRandomProducer*>(&other);
    // Compares by content and leaves RollType out; the odds must match in the same order.
    return controlled && ItemType == controlled->ItemType && GenerationOdds == controlled->GenerationOdds;
}

ProductSequence ControlledRandomProducer::Draw(IGenerationContext& context, int32_t quantity) const {
    std::vector<WeightedItem> odds;
    // The roll works on keys, so the odds are converted once per sequence. Their order must be
    // kept, as the index that comes back is used on GenerationOdds.
    for (const ItemOdds& entry : GenerationOdds) odds.emplace_back(entry.Type.Key(), entry.Weight);

    for (int32_t drawn = 0; drawn < quantity; ++drawn) {
        const int32_t index = context.DistributionStates().Roll(RollType, ItemType, odds, context.Random());
        co_yield Deref(GenerationOdds.at(index).Type);
    }
}

// There is no state to compare, so any two are equal.
bool EmptyProducer::Equals(const IItemProducer& other) const {
    return dynamic_cast<const EmptyProducer*>(&other) != nullptr;
}

PrefixProducer::PrefixProducer(std::string marker, const std::vector<ItemType>& itemTypes,
                               Shared<const IItemSpawner> baseProducer)
    : Marker(std::move(marker)), BaseProducer(std::move(baseProducer)) {
    for (const ItemType itemType : itemTypes) Items.push_back(ItemRef::FromKey(itemType));
}

PrefixProducer::PrefixProducer(std::string marker, std::vector<ItemRef> items, Shared<const IItemSpawner> baseProducer)
    : Marker(std::move(marker)), Items(std::move(items)), BaseProducer(std::move(baseProducer)) {}

// Not a coroutine: the position is read, and the base is asked, at the time of the call. A base that draws as soon as
// it is asked therefore draws even when none of its products is wanted.
ProductSequence PrefixProducer::Draw(IGenerationContext& context, int32_t quantity) const {
    const int32_t first = context.SpawnState().GetIndexOf(Marker);
    // Zero or negative once the script is used up, or if the list is shorter than the saved
    // position. With 5 items, position 3 and a request for 4, `left` is 2: two scripted items,
    // then two from the base.
    const int32_t left = static_cast<int32_t>(Items.size()) - first;
    if (left <= 0) return BaseProducer->Produce(context, quantity);

    const int32_t scripted = std::min(quantity, left);
    return ScriptedThen(context, first, scripted, BaseProducer->Produce(context, quantity - scripted));
}

// Takes `rest` by value so that the coroutine owns the base's sequence.
ProductSequence PrefixProducer::ScriptedThen(IGenerationContext& context, int32_t first, int32_t count,
                                             ProductSequence rest) const {
    for (int32_t i = first; i < first + count; ++i) {
        // Advanced before the yield, because code after it runs only when the next product is
        // requested, and the last item taken would go uncounted. Items that are not taken do not
        // move the position.
        context.SpawnState().IncreaseIndexOf(Marker);
        co_yield Deref(Items.at(i));
    }
    for (const Ptr<const ItemDefinition> product : rest) co_yield product;
}

} // namespace GameLogic
