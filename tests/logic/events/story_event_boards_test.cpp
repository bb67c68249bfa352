/*
 * Pins down the boards that story events generate and the older progress tables that go with them.
 * Layout tests feed a seeded random generator into a layout function and then count or look up
 * cells, so the same seed has to give the same board. Further tests build complete boards through
 * the generator registry and check how points turn into levels and rewards. Changing the number or
 * order of random draws in a layout can break these tests even when the board still looks
 * reasonable.
 */
#include <algorithm>

#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/events/story_event/event_progress_definition.h"
#include "logic/events/story_event/merge_board_generators.h"
#include "logic/events/story_event/story_event_layout.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using enum ItemType;
using StoryEventBoardsTest = LogicTest;

ptrdiff_t Count(const StoryEventLayout& layout, ItemType type) {
    return std::ranges::count(layout.Cells, type, &BoardCell::ItemType);
}

ptrdiff_t Count(const StoryEventLayout& layout, ItemVisibility visibility) {
    return std::ranges::count(layout.Cells, visibility, &BoardCell::ItemVisibility);
}

/// A generator whose first draw picks this one of the ten treasure layouts.
RandomPCG Picking(int32_t layout) {
    // Tries seeds from 0 upwards until the first draw matches. The argument must be from 0 to 9,
    // as the loop would find no match otherwise. The trial generator has already spent its draw,
    // so a fresh one with the same seed is returned.
    uint64_t seed = 0;
    while (RandomPCG(seed).NextInt(10) != layout) ++seed;
    return RandomPCG(seed);
}

TEST(StoryEventLayouts, TheFirstTreasureLayoutNeverChanges) {
    RandomPCG random = Picking(0);
    StoryEventLayout layout = TinCanEvent::MakeLayout(random);

    // These are eight of the ten cells that hold a treasure in each layout, as the next test
    // counts them.
    for (const Coordinate cell : {Coordinate{1, 8}, {1, 7}, {6, 8}, {6, 3}, {1, 3}, {0, 2}, {4, 8}, {2, 0}}) {
        EXPECT_EQ(layout[cell], (BoardCell{RotaryPhone_01, ItemVisibility::HiddenWithVisibleInside}))
            << cell.ToString();
    }
    EXPECT_EQ((layout[{5, 6}].ItemType), BoxPallet_01);
    EXPECT_EQ((layout[{5, 1}].ItemType), GrandfatherClock_01);
    EXPECT_EQ((layout[{5, 7}].ItemType), Numbers_04);
    EXPECT_EQ((layout[{3, 4}].ItemType), None);
    EXPECT_EQ(Count(layout, Numbers_01), 8);
    EXPECT_EQ(Count(layout, Numbers_02), 29);
    EXPECT_EQ(Count(layout, Numbers_03), 12);
    EXPECT_EQ(Count(layout, ItemVisibility::PartiallyVisible), 12);
}

TEST(StoryEventLayouts, EveryTreasureLayoutHasAllTreasuresAndCostsOneDraw) {
    for (int32_t index = 0; index < 10; ++index) {
        RandomPCG random = Picking(index);
        // A copy taken before the layout is made and advanced by a single draw. Comparing it with
        // the used generator shows that nothing else was drawn, which matters to whoever draws
        // from the same generator afterwards.
        RandomPCG afterOneDraw = random;
        afterOneDraw.NextInt(10);

        EXPECT_EQ(Count(TinCanEvent::MakeLayout(random), ItemVisibility::HiddenWithVisibleInside), 10);
        EXPECT_EQ(random, afterOneDraw);
    }
}

TEST(StoryEventLayouts, RingsAreShuffledFromTheInsideOut) {
    // The order of this list matters: a shuffle with a given seed moves positions, so another
    // starting order would give another ring.
    std::vector ring{Skyscraper_01, Skyscraper_02,   OrrithBag_01,    OrrithBag_01,
                     OrrithBag_02,  BoosterShard_01, BoosterShard_01, BoosterShard_02};
    RandomPCG(7).ShuffleInPlace(ring);

    // The same seed as above. The ring can only match if its shuffle is the first thing the layout
    // takes from the generator.
    RandomPCG random(7);
    StoryEventLayout layout = FirstActualEvent::MakeLayout(random);
    // The eight neighbours of the centre {3, 4}, row by row and without the centre itself.
    const Coordinate cells[] = {{2, 3}, {3, 3}, {4, 3}, {2, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}};
    for (size_t i = 0; i < ring.size(); ++i)
        EXPECT_EQ(layout[cells[i]], (BoardCell{ring[i], ItemVisibility::PartiallyVisible}));
    // 54 cells outside the ring, 8 in it and the centre make up the 63 cells of a board 7 wide and
    // 9 high.
    EXPECT_EQ(Count(layout, ItemVisibility::HiddenWithPartiallyVisibleInside), 54);
    EXPECT_EQ(Count(layout, HotelStay_01), 10);
    EXPECT_EQ(Count(layout, None), 0);
}

TEST(StoryEventLayouts, NoFishStandsBetweenAGrownPlantAndTheCentre) {
    // One seed proves little about a random placement, so 200 are tried. ASSERT stops at the first
    // bad one and prints the seed that reproduces it.
    for (uint64_t seed = 0; seed < 200; ++seed) {
        RandomPCG random(seed);
        StoryEventLayout layout = QuessaVinthaEvent::MakeLayout(random);
        ASSERT_EQ(Count(layout, TropicalFish_01), 16);
        ASSERT_EQ(Count(layout, ItemVisibility::PartiallyVisible), 12);

        for (const Coordinate cell : StoryEventLayout::AllCells()) {
            const ItemType type = layout[cell].ItemType;
            // Looks one cell towards the centre row 4: from row 2 that is row 3, and from the far
            // side it is row 5.
            if (type == WatermelonPlant_02)
                ASSERT_NE((layout[{cell.X, cell.Y == 2 ? 3 : 5}].ItemType), TropicalFish_01) << seed;
            // The same test sideways towards column 3: from column 0 the neighbour is column 1,
            // otherwise column 5.
            if (type == WatermelonPlant_03)
                ASSERT_NE((layout[{cell.X == 0 ? 1 : 5, cell.Y}].ItemType), TropicalFish_01) << seed;
        }
    }
}

TEST_F(StoryEventBoardsTest, EachGeneratorMakesTheBoardOfItsEvent) {
    const struct {
        const char* Generator;
        MergeBoardId Board;
        ItemType VisibleItem;
    } cases[] = {
        {"OrrithType", MergeBoardId::LegacyEventOrrith, Skyscraper_01},
        {"QuessaVinthaType", MergeBoardId::LegacyEventQuessaVintha, FoodMixer_01},
        {"TinCanType", MergeBoardId::LegacyEventCassimer, WoodChipper_01},
    };
    // All items are added to the config before the first board is generated.
    for (const auto& expected : cases) AddItem(Config(), expected.VisibleItem);

    GenerationContext context(Player());
    for (const auto& expected : cases) {
        const auto generator = MergeBoardGenerators::TryGet(MergeBoardGeneratorId::FromString(expected.Generator));
        const Owned<MergeBoard> board = generator->GenerateBoard(context, Config(), StartTime);
        EXPECT_EQ(board->GetBoardIdentifier(), expected.Board);
        EXPECT_EQ(board->CountVisibleItemsOfType(expected.VisibleItem, false), 1);
    }
    // An unknown id yields null rather than a default generator.
    EXPECT_FALSE(MergeBoardGenerators::TryGet(MergeBoardGeneratorId::FromString("Other")));
}

TEST(LegacyProgress, ALevelIsPassedOnlyBeyondItsLimit) {
    using Progress = EventProgressDefinition::Progress;
    // Limits of 41 and 52 points. Exactly 41 points still belong to level 0 and the 42nd opens
    // level 1 with 1 of 52. Level 1 lasts up to 41 + 52 = 93, and 94 points lie beyond the last
    // level, where the limit is reported as 0.
    const EventProgressDefinition definition({41, 52}, {});
    EXPECT_EQ(definition.GetEventProgress(41), (Progress{0, 41, 41}));
    EXPECT_EQ(definition.GetEventProgress(42), (Progress{1, 1, 52}));
    EXPECT_EQ(definition.GetEventProgress(93), (Progress{1, 52, 52}));
    EXPECT_EQ(definition.GetEventProgress(94), (Progress{2, 1, 0}));
}

TEST(LegacyProgress, RewardsAddUpByType) {
    using Rewards = EventProgressDefinition::Rewards;
    const auto definition = EventProgressDefinitions::TryGet(MergeBoardId::LegacyEventCassimer);
    EXPECT_EQ(definition->GetProgressLimit().back(), 1979);
    // The level given is included, and rewards of one type are merged into a single entry with
    // their amounts added.
    EXPECT_EQ(definition->GetRewardsUpToLevel(1), (Rewards{{Ver2GardenStatue_01, 3}, {Ver2GardenStatue_02, 3}}));
    // Levels below the first and beyond the last give an empty result instead of failing.
    EXPECT_TRUE(definition->GetRewardsUpToLevel(-1).empty());
    EXPECT_TRUE(definition->GetRewardsForLevel(19).empty());
    EXPECT_FALSE(EventProgressDefinitions::TryGet(MergeBoardId::Garage));
}

} // namespace
} // namespace GameLogic
