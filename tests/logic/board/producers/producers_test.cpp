/*
 * Pins down how item producers turn odds into products, mostly by exact output under a fixed seed.
 * What the producers remember between calls lives outside them: the generator, the distributions
 * and the sequence positions come in through the context and are shared. Since many products are
 * drawn only as the returned sequence is read, the tests count generator steps as well as
 * comparing products, and a change in the number or order of draws breaks them.
 */
#include "logic/board/producers/producers.h"

#include "logic/board/producers/time_based_random.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/board/board_test.h"

namespace GameLogic {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ProducerTest : public MergeBoardTest {
protected:
    static constexpr ItemType A = Bottle_01, B = Bottle_02, C = Bottle_03, D = Bottle_04;

    ProducerTest() {
        Define(A).CostInDiamonds = F64::FromInt(2);
        Define(B).CostInDiamonds = F64::FromInt(10);
        Define(C);
        Define(D);
        Definition(A);
    }

    template <class Producer, class... Args>
    Shared<const Producer> New(Args... args) {
        const auto producer = MakeShared<Producer>(args...);
        VantSerialization::ResolveVantRefs(*producer, &Config());
        return producer;
    }

    /// A letter for each product, and "-" for a null one.
    static std::string Letters(ProductSequence products) {
        std::string letters;
        for (const Ptr<const ItemDefinition> product : products) {
            letters += product ? static_cast<char>('A' + product->LevelNumber - 1) : '-';
        }
        return letters;
    }

    // Steps a fresh generator until its state equals the fixture's, so it ends in reasonable time
    // only if Random started from seed 1 and moved in NextUInt steps.
    int32_t DrawsMade() const {
        int32_t draws = 0;
        for (RandomPCG fresh = RandomPCG::CreateFromSeed(1); fresh != Random; fresh.NextUInt()) ++draws;
        return draws;
    }
};

TEST_F(ProducerTest, AConstantProducerCyclesThroughItsQuantities) {
    // One cycle is A twice, C never and B once, so five products are AAB and then AA, and the
    // cycle length is 3.
    const auto producer = New<ConstantProducer>(Odds{{A, 2}, {C, 0}, {B, 1}});
    EXPECT_EQ(Letters(producer->Produce(Context, 5)), "AABAA");
    EXPECT_EQ(producer->SpawnQuantity(), 3);
    EXPECT_EQ(Letters(New<ConstantProducer>(Odds{{A, 0}, {B, 0}})->Produce(Context, 3)), "");
    EXPECT_EQ(Letters(New<ConstantProducer>(Odds{})->Produce(Context, 3)), "");
    EXPECT_EQ(DrawsMade(), 0);
    EXPECT_THROW(New<ConstantProducer>(Odds{{A, INT32_MAX}, {B, 1}})->SpawnQuantity(), OverflowException);
}

TEST_F(ProducerTest, ARandomProducerKeepsItsSeededDrawsAndDropsNone) {
    const auto producer = New<RandomProducer>(Odds{{A, 5}, {None, 2}, {B, 3}});
    // Of 24 draws 18 give a letter. The 6 that hit None are left out, yet each still costs a draw.
    EXPECT_EQ(Letters(producer->Produce(Context, 24)), "BABBAABAABAABABBBB");
    EXPECT_EQ(DrawsMade(), 24);
    // None adds no value but keeps its weight: (5 * 2 + 3 * 10) / 10 = 4.
    EXPECT_EQ(producer->AverageItemValue(Context), F64::FromInt(4));
}

TEST_F(ProducerTest, AProductIsDrawnOnlyWhenItIsTaken) {
    const auto producer = New<RandomProducer>(Odds{{A, 1}, {B, 1}});
    ProductSequence products = producer->Produce(Context, 10);
    EXPECT_EQ(DrawsMade(), 0);

    products.Next();
    EXPECT_EQ(DrawsMade(), 1);
    // Two more products bring the count to 3, not 10: the seven that are not read cost nothing.
    EXPECT_EQ(std::ranges::distance(std::move(products) | std::views::take(2)), 2);
    EXPECT_EQ(DrawsMade(), 3);
}

TEST_F(ProducerTest, AControlledProducerKeepsItsSeededDrawsAndItsHeapOrder) {
    const auto producer = New<ControlledRandomProducer>(RollHistoryType::Merge, Experience_01,
                                                        Odds{{A, 10}, {B, 5}, {None, 3}, {C, 1}, {D, 7}});
    // Here None is handed on as a null product. The weights add up to 26 and the picks stay near
    // their shares: A comes 15 times, where 40 * 10 / 26 is 15.4.
    EXPECT_EQ(Letters(producer->Produce(Context, 40)), "DAA-DADBDBABDAA-BDAADABDADAA--BADABCBAD-");
    // A new distribution makes one draw for each of its 5 entries, and then one for each pick.
    EXPECT_EQ(DrawsMade(), 5 + 40);

    std::vector<std::pair<int32_t, int32_t>> heap;
    for (const Weight& entry : Distributions.States().At("me_840")) {
        heap.emplace_back(entry.OriginalIndex, entry.NextEventTime.Raw);
    }
    // The stored order is a min-heap by NextEventTime: 61715 at the root, 61807 above its children
    // 63881 and 64436.
    EXPECT_EQ(heap, (decltype(heap){{0, 61715}, {1, 61807}, {2, 75663}, {3, 63881}, {4, 64436}}));
}

TEST_F(ProducerTest, ADistributionIsSharedByItsKeyAndRestartsWhenItsOddsChange) {
    const auto drawsOf = [&](RollHistoryType rollType, const Odds& odds) {
        const int32_t before = DrawsMade();
        New<ControlledRandomProducer>(rollType, A, odds)->Produce(Context);
        return DrawsMade() - before;
    };
    // Two entries and one pick make 3 draws, and a known distribution needs just the pick.
    // Reordered odds keep the state; a changed weight restarts it under the same key, and another
    // roll type has its own key.
    EXPECT_EQ(drawsOf(RollHistoryType::Chest, {{A, 1}, {B, 2}}), 3);
    EXPECT_EQ(drawsOf(RollHistoryType::Chest, {{A, 1}, {B, 2}}), 1);
    EXPECT_EQ(drawsOf(RollHistoryType::Chest, {{B, 2}, {A, 1}}), 1);
    EXPECT_EQ(drawsOf(RollHistoryType::Chest, {{A, 1}, {B, 3}}), 3);
    EXPECT_EQ(drawsOf(RollHistoryType::Activation, {{A, 1}, {B, 3}}), 3);
    EXPECT_THAT(ToVector(Distributions.States().Keys()), testing::ElementsAre("ch_30", "ms_30"));
}

TEST_F(ProducerTest, ADistributionKeepsItsProportionsWhenItsClocksWrapAround) {
    // The clocks pass 2^31 after about 200,000 picks.
    const Odds odds{{A, 1}, {B, 2}};
    for (int32_t batch = 0; batch < 10; ++batch) {
        int32_t seconds = 0;
        // Roll returns an index into the odds, so the sum counts the picks of B, two thirds of
        // 30,000. Checking each batch alone keeps a skew after the wrap from being averaged away.
        for (int32_t i = 0; i < 30'000; ++i) seconds += Distributions.Roll("key", odds, Random);
        EXPECT_NEAR(seconds, 20'000, 300);
    }
}

TEST_F(ProducerTest, ABadRollFailsBeforeItChangesAnything) {
    // A is valid and stands first, yet costs no draw: the whole list is checked before the first
    // one.
    EXPECT_THAT([&] { Distributions.RollAutoSpawn(A, Odds{{A, 1}, {B, 0}}, Random); },
                ThrowsMessage<ArgumentException>(HasSubstr("Invalid weight for item Bottle_02: 0, must be positive")));
    // 65,537 cut to 16 bits would be 1, so the range must be checked on the full number.
    for (const int32_t tooHeavy : {1001, 65'537}) {
        EXPECT_THAT([&] { Distributions.RollAutoSpawn(A, Odds{{A, tooHeavy}}, Random); },
                    ThrowsMessage<ArgumentException>(HasSubstr("must be between")));
    }
    EXPECT_THAT([&] { Distributions.Roll(RollHistoryType::None, A, Odds{{A, 1}}, Random); },
                ThrowsMessage<ArgumentOutOfRangeException>(HasSubstr("Don't know how to roll None")));
    EXPECT_EQ(DrawsMade(), 0);
    EXPECT_EQ(Distributions.States().Count(), 0);
}

TEST_F(ProducerTest, APrefixIsHandedOutOnceAcrossItsProducers) {
    const auto make = [&] { return New<PrefixProducer>("intro", std::vector{A, B}, OneOf({{C, 1}})); };
    const auto first = make();
    const auto second = make();

    // Five products are asked for but one is taken, and the position moves by one. It is stored
    // under the name, so the second producer goes on with B.
    EXPECT_EQ(first->Produce(Context, 5).Next(), &Definition(A));
    EXPECT_EQ(Sequences.GetIndexOf("intro"), 1);
    EXPECT_EQ(Letters(second->Produce(Context, 3)), "BCC");
    EXPECT_EQ(Letters(first->Produce(Context, 1)), "C");
    EXPECT_EQ(Sequences.GetIndexOf("intro"), 2);
    EXPECT_EQ(DrawsMade(), 3);
}

TEST_F(ProducerTest, APrefixAsksItsBaseAtOnce) {
    struct Recorder : IItemSpawner {
        int32_t SpawnQuantity() const override { return 1; }
        F64 AverageItemValue(const IGenerationContext&) const override { return {}; }
        std::vector<ProductOdds> Odds() const override { return {}; }
        ProductSequence Draw(IGenerationContext&, int32_t quantity) const override {
            Requests.push_back(quantity);
            return {};
        }
        mutable std::vector<int32_t> Requests;
    };
    const auto base = MakeShared<Recorder>();
    const PrefixProducer producer("intro", std::vector{A, B}, base);

    const ProductSequence allScripted = producer.Produce(Context, 1);
    const ProductSequence partlyScripted = producer.Produce(Context, 5);
    // Nothing was taken, so both scripted items were still due at the second call, leaving 5 - 2 =
    // 3 for the base. The base is asked even for 0.
    EXPECT_THAT(base->Requests, testing::ElementsAre(0, 3));
}

using GarageCleanupProducerTest = MergeBoardTest;

TEST_F(GarageCleanupProducerTest, ShufflesTheItemsOfTheOpenSlotsAsSoonAsItIsAsked) {
    GarageCleanupBoardRowInfo row;
    row.ConfigKey = {GarageCleanupBoardId::FromString("Shed"), 0};
    for (const ItemType type : {Bottle_01, Bottle_02, Bottle_03, Bottle_04}) {
        Define(type).CostInDiamonds = F64::FromInt(type == Bottle_01 ? 7 : 1);
        row.Items.GetOrCreate().push_back(VantRef<ItemDefinition>::FromKey(type));
    }
    GarageCleanupEventInfo info;
    info.Boards = std::vector<GarageCleanupBoardInfo>{{.Rows = std::vector{row.ConfigKey}}};
    GarageCleanupEventModel event(info);
    // The event copies the row, so this must come before the row is moved into the config.
    event.BoardModel.Emplace().Rows.emplace_back(row);
    // Bottle_02 is now out, and the open slots cost 7, 1 and 1, a mean of 3.
    event.BoardModel->SlotAt(0, 1).IsFilled = true;
    Config().GarageCleanupBoardRows.Add(std::move(row));
    GenerationContext running(Statistics, Distributions, Sequences, Random, FinishedConfig(), &event);
    const GarageCleanupEventProducer producer;
    EXPECT_FALSE(producer.Produce(Context));
    EXPECT_EQ(producer.AverageItemValue(running), F64::FromInt(3));

    const RandomPCG before = Random;
    ProductSequence products = producer.Produce(running, 2);
    // The shuffle happens in Produce itself, so the generator has moved before a product is read.
    EXPECT_NE(Random, before);
    EXPECT_THAT(products.ToVector(), testing::ElementsAre(&Definition(Bottle_03), &Definition(Bottle_01)));

    for (auto& slot : *event.BoardModel->Rows.front().Slots) slot.IsFilled = true;
    EXPECT_FALSE(producer.Produce(running));
    EXPECT_EQ(producer.AverageItemValue(running), F64::FromInt(1000));
}

TEST_F(ProducerTest, TheFactoryKnowsProducersByTheirExactNames) {
    const ProducerFactory factory({{"intro", {A, B}}});
    const auto create = [&](std::string_view type, std::string_view sequence = "") {
        return factory.Create(RollHistoryType::Chest, type, "Bottle_03", sequence, {{A, 2}});
    };
    EXPECT_TRUE(create("Sequence").As<ConstantProducer>());
    EXPECT_TRUE(create("GardenTool").As<RandomProducer>());
    EXPECT_TRUE(create("Empty", "unknown").As<EmptyProducer>());
    EXPECT_TRUE(create("GarageCleanupEvent").As<GarageCleanupEventProducer>());
    EXPECT_EQ(Cast<ControlledRandomProducer>(*create("ControlledRandom")).ItemType, C);
    EXPECT_TRUE(Cast<PrefixProducer>(*create("Random", "intro")).BaseProducer.As<RandomProducer>());
    // Names are case-sensitive, and an unknown one gives null, not an exception.
    EXPECT_FALSE(create("random"));
    EXPECT_FALSE(create("None"));
}

TEST_F(ProducerTest, TheCompactFormListsPairsAfterTypeAndMarker) {
    const auto create = [](std::string_view text) { return ProducerFactory().Create(RollHistoryType::Merge, text); };
    EXPECT_EQ(Cast<RandomProducer>(*create("Random;;Bottle_01;5;Bottle_02;10")).OddsList,
              (std::vector<ItemOdds>{{A, 5}, {B, 10}}));
    EXPECT_THAT([&] { create("Random;;Bottle_01;5;Bottle_02"); },
                ThrowsMessage<InvalidOperationException>("Cannot parse Bottle_02; as ItemType:weight"));
    // The second field, which Random may leave empty, is read as an item type here.
    EXPECT_THAT([&] { create("ControlledRandom;Teapot;Bottle_01;5"); },
                ThrowsMessage<Exception>(HasSubstr("Failed to parse ItemType")));
}

TEST_F(ProducerTest, ATimeBasedRollSeesOnlyTheLow31BitsOfTheTime) {
    const VantTime time = VantTime::FromMillisecondsSinceEpoch(1'700'000'000'000);
    EXPECT_EQ(TimeBasedRandom::Roll(time, 1'000'000), 471395);
    // 2^31 ms later, about 24.9 days, the low 31 bits are again 1,340,434,432, so the roll
    // repeats.
    EXPECT_EQ(TimeBasedRandom::Roll(time + Millis(int64_t{1} << 31), 1'000'000), 471395);
}

} // namespace
} // namespace GameLogic
